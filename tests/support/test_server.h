#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/web_request.h"

namespace kastrell {

/// An HTTP server on loopback that records what it is sent. It answers 200 with an empty body
/// unless told otherwise.
class TestServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::string contentType;
    std::string body;
    WebForm form;  ///< Decoded, in the order sent, for both kinds of form.

    std::vector<std::string> FieldNames() const;
    /// Throws std::out_of_range when there is none.
    const FormField& Field(const std::string& name) const;
  };

  /// On a free port, or on `port` when it is given.
  explicit TestServer(int port = 0);
  ~TestServer();

  /// "http://127.0.0.1:<port>" followed by `path`.
  std::string Url(const std::string& path = {}) const;
  /// An address at which connections are refused.
  static std::string DeadUrl() { return "http://127.0.0.1:1"; }

  /// Sets the answer for the paths that end in `pathEnd`.
  void Answer(const std::string& pathEnd, int status, const std::string& body);
  /// Answers the paths that end in `pathEnd` with `status` and a Location header.
  void Redirect(const std::string& pathEnd, int status, const std::string& location);
  /// While on, requests are recorded but not answered.
  void HoldAnswers(bool isOn);

  /// Those whose path ends in `pathEnd`, oldest first.
  std::vector<Request> Requests(const std::string& pathEnd = {}) const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace kastrell
