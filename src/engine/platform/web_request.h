#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.h"

namespace kastrell {

/// A field of a form. In a multipart form, one with a file name is a file.
struct FormField {
  std::string name;
  std::string value;
  std::string fileName{};
  std::string contentType{};
};
using WebForm = std::vector<FormField>;

struct WebResponse {
  enum class Result : std::uint8_t { InProgress, Success, ConnectionError, HttpError };

  Result result = Result::InProgress;
  int status = 0;     ///< Any but 2xx is an HttpError; 0 without an answer.
  std::string text;   ///< The body.
  std::string error;  ///< Empty after a success.

  bool IsDone() const { return result != Result::InProgress; }
  bool IsSuccess() const { return result == Result::Success; }
};

/// One HTTP exchange: `co_await request.Send();`, then read Response(). Destroying the request
/// abandons it.
class WebRequest {
 public:
  enum class Kind : std::uint8_t { Get, UrlEncodedPost, MultipartPost };

  Kind kind = Kind::Get;
  std::string url;
  WebForm form;
  int timeout = 0;  ///< Seconds; 0 for none.

  static WebRequest Get(std::string url);
  static WebRequest PostForm(std::string url, WebForm form);
  static WebRequest PostMultipart(std::string url, WebForm form);

  /// Starts the exchange at once. Await the result, or poll Response().IsDone().
  Wait Send();
  const WebResponse& Response() const { return *response; }

 private:
  std::shared_ptr<WebResponse> response = std::make_shared<WebResponse>();
};

/// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

}  // namespace kastrell
