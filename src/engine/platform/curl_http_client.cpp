#include "engine/platform/curl_http_client.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <array>
#include <atomic>
#include <optional>
#include <thread>

#include "engine/core/text.h"

namespace kastrell {
namespace {

constexpr size_t maxResponseSize = size_t{16} << 20;
constexpr int maxRedirects = 8;

template <auto release>
struct Releaser {
  void operator()(auto* handle) const { release(handle); }
};

template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

size_t AppendToBody(char* data, size_t /*itemSize*/, size_t count, void* destination) {
  auto& body = *static_cast<std::string*>(destination);
  if (body.size() + count > maxResponseSize) return 0;
  body.append(data, count);
  return count;
}

std::string UrlEncoded(const WebForm& form) {
  std::string body;
  for (const FormField& field : form) {
    if (!body.empty()) body += '&';
    body += EscapeUrl(field.name) + '=' + EscapeUrl(field.value);
  }
  return body;
}

/// A host name as the name system compares it: in either case, and the same with or without the
/// dot that ends a fully qualified name.
std::string ComparableHost(std::string_view host) {
  if (host.ends_with('.')) host.remove_suffix(1);
  return ToUpper(host);
}

/// Scheme, host and port, or none for an address that does not parse.
std::optional<std::string> OriginOf(const std::string& url) {
  const Handle<CURLU, curl_url_cleanup> parsed{curl_url()};
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
  std::string origin;
  for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
    char* text = nullptr;
    if (curl_url_get(parsed.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK)
      return std::nullopt;
    origin.append(part == CURLUPART_HOST ? ComparableHost(text) : text).push_back('/');
    curl_free(text);
  }
  return origin;
}

void AddPart(curl_mime* mime, const FormField& field) {
  curl_mimepart* part = curl_mime_addpart(mime);
  curl_mime_name(part, field.name.c_str());
  curl_mime_data(part, field.value.data(), field.value.size());
  if (!field.fileName.empty()) curl_mime_filename(part, field.fileName.c_str());
  if (!field.contentType.empty()) curl_mime_type(part, field.contentType.c_str());
}

/// One request in libcurl's terms, from its options to its outcome.
class Exchange {
 public:
  explicit Exchange(const WebRequest& request) : origin(OriginOf(request.url)) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_TIMEOUT, static_cast<long>(request.timeout));
    Set(CURLOPT_USERAGENT, "Kastrell");
    Set(CURLOPT_NOSIGNAL, 1L);
    // Giving up must not wait for a name look-up that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_ERRORBUFFER, errorText.data());
    Set(CURLOPT_WRITEFUNCTION, AppendToBody);
    Set(CURLOPT_WRITEDATA, &body);

    if (request.kind == WebRequest::Kind::UrlEncodedPost) {
      Set(CURLOPT_COPYPOSTFIELDS, UrlEncoded(request.form).c_str());
    } else if (request.kind == WebRequest::Kind::MultipartPost) {
      mime.reset(curl_mime_init(easy.get()));
      for (const FormField& field : request.form) AddPart(mime.get(), field);
      Set(CURLOPT_MIMEPOST, mime.get());
    }
  }

  /// Redirects are followed here rather than by libcurl, so that a form, which may carry a key,
  /// never goes to a server other than the one it was meant for.
  WebResponse Perform(const std::stop_token& stop) {
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
    for (int redirects = 0;; ++redirects) {
      const CURLcode code = Run(stop);
      const char* next = nullptr;
      if (code != CURLE_OK || Status() / 100 != 3 || redirects == maxRedirects ||
          curl_easy_getinfo(easy.get(), CURLINFO_REDIRECT_URL, &next) != CURLE_OK || !next) {
        return Outcome(code);
      }
      if (!origin || OriginOf(next) != origin) {
        return {
            WebResponse::Result::HttpError, static_cast<int>(Status()), "",
            fmt::format("HTTP status {}, a redirect to another server, not followed", Status())};
      }
      Follow(next);
    }
  }

 private:
  void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

  CURLcode Run(const std::stop_token& stop) {
    curl_multi_add_handle(multi.get(), easy.get());
    int count = 0;
    while (curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0 &&
           !stop.stop_requested()) {
      curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    }
    const CURLMsg* message = curl_multi_info_read(multi.get(), &count);
    const CURLcode code = message ? message->data.result : CURLE_FAILED_INIT;
    curl_multi_remove_handle(multi.get(), easy.get());
    return code;
  }

  long Status() const {
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    return status;
  }

  /// As browsers do: 307 and 308 send the same request again, the others ask with a GET.
  void Follow(const char* url) {
    const long status = Status();
    Set(CURLOPT_URL, url);
    if (status != 307 && status != 308) Set(CURLOPT_HTTPGET, 1L);
    body.clear();
  }

  WebResponse Outcome(CURLcode code) {
    using enum WebResponse::Result;
    if (code != CURLE_OK) {
      return {ConnectionError, 0, "", errorText[0] ? errorText.data() : curl_easy_strerror(code)};
    }
    const long status = Status();
    const bool isRefused = status < 200 || status >= 300;
    return {isRefused ? HttpError : Success, static_cast<int>(status), std::move(body),
            isRefused ? fmt::format("HTTP status {}", status) : ""};
  }

  std::optional<std::string> origin;
  std::array<char, CURL_ERROR_SIZE> errorText{};
  std::string body;
  Handle<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
  Handle<curl_mime, curl_mime_free> mime;
  Handle<CURL, curl_easy_cleanup> easy{curl_easy_init()};
};

}  // namespace

class CurlHttpClient::Transfer {
 public:
  Transfer(const WebRequest& request, std::weak_ptr<WebResponse> destination)
      : destination(std::move(destination)),
        worker([this, exchange = std::make_unique<Exchange>(request)](const std::stop_token& stop) {
          outcome = exchange->Perform(stop);
          isDone = true;
        }) {}

  /// True when the transfer is over and its outcome has been handed on.
  bool Finish() {
    const auto response = destination.lock();
    if (!response) worker.request_stop();
    if (!isDone) return false;
    if (response) *response = std::move(outcome);
    return true;
  }

 private:
  std::weak_ptr<WebResponse> destination;
  WebResponse outcome;  ///< The worker's until isDone.
  std::atomic<bool> isDone = false;
  std::jthread worker;
};

CurlHttpClient::CurlHttpClient() = default;
CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::Start(const WebRequest& request, std::weak_ptr<WebResponse> response) {
  transfers.push_back(std::make_unique<Transfer>(request, std::move(response)));
}

void CurlHttpClient::Poll() {
  std::erase_if(transfers, [](const auto& transfer) { return transfer->Finish(); });
}

}  // namespace kastrell
