// A static server for the built page on a loopback port: the folder's files with their types,
// gzipped when the browser asks for it, and a count of the bytes it sent.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json' };

class SiteServer {
  constructor(folder, { gzip = true } = {}) {
    this.folder = folder;
    this.gzip = gzip;
    this.bytesSent = 0;
    this.requests = [];
    this.cache = new Map();  // gzipped bodies by file
  }

  // Listens on 127.0.0.1 (the given port, or any free one); resolves to the page's address.
  start(port = 0) {
    this.server = http.createServer((req, res) => this.answer(req, res));
    this.sockets = new Set();
    this.server.on('connection', (s) => { this.sockets.add(s); s.on('close', () => this.sockets.delete(s)); });
    return new Promise((resolve, reject) => {
      this.server.once('error', reject);
      this.server.listen(port, '127.0.0.1', () => {
        this.port = this.server.address().port;
        resolve(`http://127.0.0.1:${this.port}/`);
      });
    });
  }

  // Stops listening and drops the connections the browser keeps open.
  stop() {
    for (const s of this.sockets) s.destroy();
    return new Promise((resolve) => this.server.close(() => resolve()));
  }

  answer(req, res) {
    const url = new URL(req.url, 'http://127.0.0.1');
    this.requests.push(url.pathname);
    const name = decodeURIComponent(url.pathname === '/' ? '/index.html' : url.pathname);
    const file = path.join(this.folder, path.normalize(name));
    if (!file.startsWith(this.folder) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end('not found');
      return;
    }
    let body = fs.readFileSync(file);
    const headers = { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache' };
    if (this.gzip && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      if (!this.cache.has(file)) this.cache.set(file, zlib.gzipSync(body, { level: 9 }));
      body = this.cache.get(file);
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    this.bytesSent += body.length;
    res.writeHead(200, headers);
    res.end(req.method === 'HEAD' ? undefined : body);
  }
}

module.exports = { SiteServer };
