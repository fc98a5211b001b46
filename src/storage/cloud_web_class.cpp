/*
 * Holds what a client of the server needs around a request: the form fields that go out and the
 * result that comes back, with the reading of a response as success or failure.
 */
#include "storage/cloud_web_class.h"

#include <fmt/core.h>
#include <openssl/sha.h>

#include <array>

namespace kastrell {

void CloudWebClass::AddPOSTField(std::string name, std::string value) {
  formData.push_back({std::move(name), std::move(value)});
}

// Clears the result only. The collected form fields stay and go out again with the next request.
void CloudWebClass::Reset() {
  insertID.reset();
  error.clear();
  errorCode = 0;
  isDone = false;
}

std::string CloudWebClass::GetUser(const std::string& user, const std::string& password) {
  if (user.empty()) return {};
  const std::string joined = user + password;
  std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
  SHA1(reinterpret_cast<const unsigned char*>(joined.data()), joined.size(), digest.data());
  std::string text;
  // Two digits a byte, so 10 gives 0a and the 20 bytes always give 40 characters.
  for (const unsigned char byte : digest) text += fmt::format("{:02x}", byte);
  return text;
}

// The first matching case decides: a 404 with the body "gone" records 404 and "gone", whatever
// isBodyAnError says. On success the fields are left alone, so an old error stays unless Reset ran
// before.
bool CloudWebClass::HandleError(const WebResponse& response, bool isBodyAnError) {
  if (response.result == WebResponse::Result::ConnectionError) {
    errorCode = 1;
    error = "Error: " + response.error;
  } else if (response.status >= 400) {
    errorCode = response.status;
    error = response.text.empty()
                ? fmt::format("Server returned {} error with no message", response.status)
                : response.text;
  } else if (response.result == WebResponse::Result::HttpError) {
    // A redirect that was not followed: its body is no answer of ours.
    errorCode = response.status;
    error = "Server error: " + response.error;
  } else if (isBodyAnError && !response.text.empty()) {
    errorCode = 2;
    error = "Server error: '" + response.text + "'";
  } else {
    return false;
  }
  return true;
}

}  // namespace kastrell
