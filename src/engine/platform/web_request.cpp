/*
 * Builds web requests, hands them to the HttpClient and escapes text for URLs.
 */
#include "engine/platform/web_request.h"

#include <curl/curl.h>

#include "engine/platform/http_client.h"

namespace kastrell {

WebRequest WebRequest::Get(std::string url) {
  WebRequest request;
  request.url = std::move(url);
  return request;
}

WebRequest WebRequest::PostForm(std::string url, WebForm form) {
  WebRequest request = Get(std::move(url));
  request.kind = Kind::UrlEncodedPost;
  request.form = std::move(form);
  return request;
}

WebRequest WebRequest::PostMultipart(std::string url, WebForm form) {
  WebRequest request = PostForm(std::move(url), std::move(form));
  request.kind = Kind::MultipartPost;
  return request;
}

Wait WebRequest::Send() {
  // A fresh response for each sending: the earlier one is let go, which abandons its exchange.
  response = std::make_shared<WebResponse>();
  HttpClient::Instance().Start(*this, response);
  // The wait holds the response only weakly, so it does not keep an abandoned exchange alive, and
  // it ends once the response is gone.
  return Until([pending = std::weak_ptr(response)] {
    const auto answer = pending.lock();
    return !answer || answer->IsDone();
  });
}

std::string EscapeUrl(std::string_view text) {
  // curl takes a length of 0 to mean a terminated string and would measure it itself.
  if (text.empty()) return {};
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  if (!escaped) throw std::bad_alloc();
  return escaped.get();
}

}  // namespace kastrell
