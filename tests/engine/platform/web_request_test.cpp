/*
 * Sends requests to a test server and checks both sides, what arrived there and what the response
 * says. `Exchange` sends a request and finishes it, so its response can be read at once; the
 * answers and redirects a test relies on are set on `server` beforehand.
 */
#include "engine/platform/web_request.h"

#include <fmt/core.h>

#include "support/app_fixture.h"
#include "support/test_server.h"

namespace kastrell {
namespace {

using testing::ElementsAre;
using Result = WebResponse::Result;

class WebRequestTest : public AppFixture {
 protected:
  WebResponse Exchange(WebRequest request) {
    std::ignore = request.Send();
    FinishRequests();
    return request.Response();
  }

  TestServer server;
};

TEST_F(WebRequestTest, FormsArriveWholeAndInOrder) {
  // The values hold what an encoding could damage: the separators & and =, a plus, a space, an
  // empty value, and bytes with a zero and a line break. The length 3 is given because a plain
  // literal would end at the zero.
  const WebForm form{{"z", "a&b=c +ü"}, {"a", ""}, {"file", {"\0\r\n", 3}, "f.png", "image/png"}};
  EXPECT_TRUE(Exchange(WebRequest::PostForm(server.Url("/"), form)).IsSuccess());
  EXPECT_TRUE(Exchange(WebRequest::PostMultipart(server.Url("/"), form)).IsSuccess());

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2);
  for (const TestServer::Request& request : requests) {
    EXPECT_THAT(request.FieldNames(), ElementsAre("z", "a", "file"));
    for (const FormField& field : form) EXPECT_EQ(request.Field(field.name).value, field.value);
  }
  EXPECT_EQ(requests[1].Field("file").fileName, "f.png");
  EXPECT_EQ(requests[1].Field("file").contentType, "image/png");
}

TEST_F(WebRequestTest, TellsARefusalFromNoConnection) {
  server.Answer("/bad", 500, "sorry");
  const WebResponse refused = Exchange(WebRequest::Get(server.Url("/bad")));
  EXPECT_EQ(refused.result, Result::HttpError);
  EXPECT_EQ(refused.status, 500);
  EXPECT_EQ(refused.text, "sorry");
  EXPECT_EQ(Exchange(WebRequest::Get(TestServer::DeadUrl())).result, Result::ConnectionError);
}

TEST_F(WebRequestTest, RedirectsAreFollowedOnlyWithinTheSameServer) {
  TestServer other;
  server.Answer("/new", 200, "arrived");
  server.Redirect("/kept", 307, server.Url("/new"));
  server.Redirect("/asked", 303, "/new");
  server.Redirect("/away", 307, other.Url("/new"));
  server.Redirect("/loop", 302, "/loop");
  const WebForm form{{"apiKey", "secret"}};

  const WebResponse kept = Exchange(WebRequest::PostForm(server.Url("/kept"), form));
  EXPECT_TRUE(kept.IsSuccess());
  EXPECT_EQ(kept.text, "arrived");
  const WebResponse asked = Exchange(WebRequest::PostForm(server.Url("/asked"), form));
  EXPECT_EQ(asked.text, "arrived");
  // 307 repeats the request as it was, form included, while 303 asks for the new address with GET;
  // the arrivals come in the order sent.
  const auto arrivals = server.Requests("/new");
  ASSERT_EQ(arrivals.size(), 2);
  EXPECT_EQ(arrivals[0].method, "POST");
  EXPECT_EQ(arrivals[0].Field("apiKey").value, "secret");
  EXPECT_EQ(arrivals[1].method, "GET");

  // The redirect is not followed and its 307 stays as the answer, so the form does not reach
  // `other`.
  const WebResponse away = Exchange(WebRequest::PostForm(server.Url("/away"), form));
  EXPECT_EQ(away.result, Result::HttpError);
  EXPECT_EQ(away.status, 307);
  EXPECT_THAT(away.error, testing::HasSubstr("another server"));
  EXPECT_THAT(other.Requests(), testing::IsEmpty());

  EXPECT_EQ(Exchange(WebRequest::Get(server.Url("/loop"))).result, Result::HttpError);
  EXPECT_EQ(server.Requests("/loop").size(), 9) << "the first and eight redirects";
}

TEST_F(WebRequestTest, AHostNameNamesTheSameServerInAnyCaseAndWithItsFinalDot) {
  // Takes the port with its colon. The search runs from the end because a colon follows http as
  // well.
  const std::string port = server.Url().substr(server.Url().rfind(':'));
  server.Answer("/new", 200, "arrived");
  const std::pair<std::string, bool> redirects[] = {
      {"LocalHost", true},
      {"LOCALHOST.", true},  // Whether this name resolves is the machine's affair.
      {"127.0.0.1", false},  // The same machine, but only by another name.
  };
  for (size_t i = 0; i < std::size(redirects); ++i) {
    const auto& [host, isFollowed] = redirects[i];
    SCOPED_TRACE(host);
    const std::string path = "/moved" + std::to_string(i);
    server.Redirect(path, 307, fmt::format("http://{}{}/new", host, port));
    const WebResponse response = Exchange(WebRequest::PostForm(
        fmt::format("http://localhost{}{}", port, path), {{"apiKey", "secret"}}));
    // Looks for the refusal and not for success, because a redirect that is followed may still
    // fail to connect.
    EXPECT_EQ(response.error.find("another server") == std::string::npos, isFollowed)
        << response.error;
  }
  const auto arrivals = server.Requests("/new");
  ASSERT_FALSE(arrivals.empty());
  EXPECT_EQ(arrivals[0].Field("apiKey").value, "secret");
}

TEST_F(WebRequestTest, ASilentServerHoldsUpNeitherFramesNorQuitting) {
  server.HoldAnswers(true);
  WebRequest request = WebRequest::Get(server.Url("/"));
  std::ignore = request.Send();
  ASSERT_TRUE(StepUntil([&] { return !server.Requests().empty(); }));
  // The server still holds its answer, so quitting must not wait for it.
  Restart();
  EXPECT_FALSE(request.Response().IsDone());

  // This request object is gone at the end of the statement and its answer is held back, yet
  // `FinishRequests` must return.
  std::ignore = WebRequest::Get(server.Url("/abandoned")).Send();
  FinishRequests();
}

}  // namespace
}  // namespace kastrell
