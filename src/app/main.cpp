// The game's entry point: options, the backend, the loop.
int main() { return 0; }
