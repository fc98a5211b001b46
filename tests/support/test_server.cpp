/*
 * Runs an HTTP server on its own thread and shares one State between the library's handlers and
 * the test. A handler turns a request into a Request, and Handle records it, waits while answers
 * are held, then fills in the answer whose path ending matches. The mutex guards the requests, the
 * answers and the hold flag. The constructor returns only once the server runs, and the destructor
 * lets held handlers go before it stops the server and joins the thread.
 */
#include "support/test_server.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace kastrell {
namespace {

/// The library's own parser sorts the fields by name, and tests care about their order.
WebForm DecodeUrlEncoded(const std::string& body) {
  // Each pair is parsed alone, so there is nothing to sort: "b=1&a=2" gives b, then a. Repeated
  // names stay separate fields, and an empty body gives an empty form.
  WebForm form;
  std::istringstream pairs(body);
  for (std::string pair; std::getline(pairs, pair, '&');) {
    httplib::Params params;
    httplib::detail::parse_query_text(pair, params);
    for (const auto& [name, value] : params) form.push_back({name, value});
  }
  return form;
}

TestServer::Request Describe(const httplib::Request& request) {
  return {request.method, request.path, request.get_header_value("Content-Type")};
}

TestServer::Request ReadPost(const httplib::Request& request, const httplib::ContentReader& read) {
  TestServer::Request post = Describe(request);
  if (request.is_multipart_form_data()) {
    // The first callback opens a field at each part's header, and the second appends content to
    // the newest field, since a value may come in several pieces. The raw body stays empty for
    // this kind.
    read(
        [&](const httplib::MultipartFormData& part) {
          post.form.push_back({part.name, "", part.filename, part.content_type});
          return true;
        },
        [&](const char* data, size_t size) {
          post.form.back().value.append(data, size);
          return true;
        });
  } else {
    read([&](const char* data, size_t size) {
      post.body.append(data, size);
      return true;
    });
    // Whatever the content type, a body that is not multipart is kept raw and also decoded as a
    // form.
    post.form = DecodeUrlEncoded(post.body);
  }
  return post;
}

/// The library lets a second server share a port, which would take half of the first one's
/// requests.
void ShareNoPort(httplib::Server& server) {
  // This replaces the library's default socket options. SO_REUSEADDR still allows a port to be
  // bound again soon after an earlier server has closed it.
  server.set_socket_options([](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
}

}  // namespace

struct TestServer::State {
  void Handle(const Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Recorded before the wait, so a test can see a request that is still being held.
    requests.push_back(request);
    // Waiting releases the mutex, so further requests can be recorded and the test can still set
    // answers. Those are looked up only afterwards, so an answer set during the hold counts.
    holdChanged.wait(lock, [this] { return !isHolding; });
    // Matches apply in key order, and the status and body of the last one stand. An empty ending
    // matches every path but sorts first, so it serves as a default.
    for (const auto& [pathEnd, answer] : answers) {
      if (!request.path.ends_with(pathEnd)) continue;
      std::tie(response.status, response.body) = std::tie(answer.status, answer.body);
      if (!answer.location.empty()) response.set_header("Location", answer.location);
    }
  }

  std::mutex mutex;
  std::condition_variable holdChanged;
  bool isHolding = false;
  std::vector<Request> requests;
  struct Answer {
    int status;
    std::string body;
    std::string location;
  };
  std::map<std::string, Answer> answers;
  httplib::Server server;
  int port = 0;
  std::jthread listener;
};

std::vector<std::string> TestServer::Request::FieldNames() const {
  std::vector<std::string> names;
  for (const FormField& field : form) names.push_back(field.name);
  return names;
}

const FormField& TestServer::Request::Field(const std::string& name) const {
  // Of several fields with the same name, the first is returned. The reference is valid only as
  // long as this request.
  const auto found = std::ranges::find(form, name, &FormField::name);
  if (found == form.end()) throw std::out_of_range("The form has no field " + name);
  return *found;
}

TestServer::TestServer(int port) : state(std::make_unique<State>()) {
  httplib::Server& server = state->server;
  server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    state->Handle(Describe(request), response);
  });
  server.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                           const httplib::ContentReader& read) {
    state->Handle(ReadPost(request, read), response);
  });
  // Closes each connection after one request, so no worker sits waiting on an idle client.
  server.set_keep_alive_max_count(1);
  // Binding happens here rather than on the listener thread, so the port is known and a failure is
  // thrown to the caller.
  if (port == 0) {
    state->port = server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("No port is free on loopback");
  } else {
    ShareNoPort(server);
    if (!server.bind_to_port("127.0.0.1", port))
      throw std::runtime_error("Port " + std::to_string(port) + " on loopback is taken");
    state->port = port;
  }
  state->listener = std::jthread([&server] { server.listen_after_bind(); });
  // A server that does not run yet would ignore being stopped.
  while (!server.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
  // A handler still waiting for the hold to end would keep the server from finishing, and the join
  // would never return.
  HoldAnswers(false);
  state->server.stop();
  state->listener.join();
}

std::string TestServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

void TestServer::Answer(const std::string& pathEnd, int status, const std::string& body) {
  const std::scoped_lock lock(state->mutex);
  // Replaces any earlier answer for the same ending, a redirect included.
  state->answers[pathEnd] = {status, body, ""};
}

void TestServer::Redirect(const std::string& pathEnd, int status, const std::string& location) {
  const std::scoped_lock lock(state->mutex);
  state->answers[pathEnd] = {status, "", location};
}

void TestServer::HoldAnswers(bool isOn) {
  const std::scoped_lock lock(state->mutex);
  state->isHolding = isOn;
  state->holdChanged.notify_all();
}

std::vector<TestServer::Request> TestServer::Requests(const std::string& pathEnd) const {
  const std::scoped_lock lock(state->mutex);
  // Copied under the lock, so later requests do not alter the result.
  std::vector<Request> matching = state->requests;
  std::erase_if(matching, [&](const Request& request) { return !request.path.ends_with(pathEnd); });
  return matching;
}

}  // namespace kastrell
