// The log of a desktop run: every line to standard error, nothing kept in memory.
#pragma once

#include <iostream>
#include <string_view>

#include "platform/log.h"

namespace cin {

class ConsoleLog : public LogSink {
  public:
    void write(std::string_view line) override { std::cerr << line << '\n'; }
};

}  // namespace cin
