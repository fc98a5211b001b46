#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/web_request.h"

namespace kastrell {

/// Base of the server's clients: collects form fields and interprets the answer.
class CloudWebClass {
 public:
  std::optional<std::string> insertID;
  bool isDone = false;
  std::string error;
  /// 0 none, 1 no connection, 2 the server answered with an error text, else the HTTP status.
  std::int64_t errorCode = 0;

  CloudWebClass(std::string url, std::string apiKey)
      : url(std::move(url)), apiKey(std::move(apiKey)) {}

  /// These fields are sent first, in the order they were added.
  void AddPOSTField(std::string name, std::string value);
  bool isError() const { return !error.empty() || errorCode > 0; }
  void Reset();

  /// The SHA-1 of both texts in hexadecimal; empty without a user.
  static std::string GetUser(const std::string& user, const std::string& password);

 protected:
  WebForm CreateForm() const { return formData; }
  /// True when the response is a failure, which is then recorded.
  bool HandleError(const WebResponse& response, bool isBodyAnError);

  std::string url;
  std::string apiKey;

 private:
  WebForm formData;
};

}  // namespace kastrell
