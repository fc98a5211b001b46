// A server on loopback for trying an upload-enabled Kastrell by hand: it takes what the program
// sends, answers each build with an insert id and prints what arrives, until it is stopped.
// Usage: loopback_server [port], 8480 by default, as the upload preset expects.

#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "support/test_server.h"

namespace kastrell {
namespace {

constexpr size_t longestShownValue = 80;

void Print(const TestServer::Request& request) {
  fmt::print("{} {}\n", request.method, request.path);
  for (const FormField& field : request.form) {
    if (field.fileName.empty()) {
      const bool isCut = field.value.size() > longestShownValue;
      fmt::print("  {} = {}{}\n", field.name, field.value.substr(0, longestShownValue),
                 isCut ? "..." : "");
    } else {
      fmt::print("  {}: {}, {} bytes, {}\n", field.name, field.fileName, field.value.size(),
                 field.contentType);
    }
  }
  std::fflush(stdout);
}

void Serve(int port) {
  TestServer server(port);
  server.Answer("vrxCloud.php", 200, "1");
  fmt::print("Listening at {}\n", server.Url());
  std::fflush(stdout);
  for (size_t shown = 0;; std::this_thread::sleep_for(std::chrono::milliseconds(200))) {
    const auto requests = server.Requests();
    for (; shown < requests.size(); ++shown) Print(requests[shown]);
  }
}

}  // namespace
}  // namespace kastrell

int main(int argc, char** argv) {
  try {
    kastrell::Serve(argc > 1 ? std::atoi(argv[1]) : 8480);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "loopback_server: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
