/*
 * Runs the desktop HTTP client against servers on the loopback address and checks what it sends
 * and how it reports success, failure, redirects and owners that go away. Transfers advance while
 * the client is polled, so the helpers send a request, poll on the test's own thread until no
 * transfer is open, and then look at the response. What really went over the wire is read from the
 * requests that the server has recorded.
 */
#include "hosts/desktop/phone/CurlHttpClient.h"

#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

using testing::HasSubstr;
using testing::Optional;

const std::vector<HttpHeader> HEADERS = {{"Accept", "application/json"}, {"Cookie", "a=b"}, {"X-CSRF-Token", "secret"}};

httplib::Server::Handler replyWith(std::string body, int status = 200) {
    // The body and status are captured by value, since the handler runs long after this call has
    // returned.
    return [=](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        response.set_content(body, "text/plain");
    };
}

httplib::Server::Handler redirectTo(std::string url, int status = 302) {
    return [=](const httplib::Request&, httplib::Response& response) { response.set_redirect(url, status); };
}

// There is no time limit here, so the condition has to be one that polling will bring about. The
// short sleep keeps the loop from using a whole processor core.
void pollUntil(CurlHttpClient& client, const std::function<bool()>& done) {
    while (!done()) {
        client.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Sends one request and waits for its response. The callback must run exactly once and not from
// inside send(), and the owner has to live until the transfer is over. If no response came, at()
// throws instead of reading past the end.
HttpResponse fetch(CurlHttpClient& client, HttpRequest request) {
    const Owner owner;
    std::vector<HttpResponse> responses;
    client.send(owner, std::move(request), [&](const HttpResponse& response) { responses.push_back(response); });
    EXPECT_TRUE(responses.empty());
    pollUntil(client, [&] { return !client.hasOpenTransfers(); });
    EXPECT_EQ(responses.size(), 1u);
    return responses.at(0);
}

struct CurlHttpClientTest : testing::Test {
    CurlHttpClientTest() {
        server.on("/good", replyWith("welcome"));
        server.on("/hang", [this](const auto&, auto&) { server.hang(); });
    }

    LoopbackServer server;
    // Declared after the server, because it is built with that server's certificate.
    CurlHttpClient client{{.sizeLimit = 1000}, server.certificate()};
};

TEST_F(CurlHttpClientTest, SendsTheMethodHeadersAndBodyAndReportsProgress) {
    std::pair<double, double> progress;
    const HttpResponse response =
        fetch(client, {server.url("/good"), "PUT", HEADERS, "{}", [&](double loaded, double total) {
                           progress = {loaded, total};
                       }});

    EXPECT_EQ(response.error, std::nullopt);
    EXPECT_EQ(response.body, "welcome");
    // The seven bytes of "welcome".
    EXPECT_EQ(progress.first, 7);
    const httplib::Request request = server.requests().at(0);
    EXPECT_EQ(request.method, "PUT");
    EXPECT_EQ(request.body, "{}");
    EXPECT_EQ(request.get_header_value("X-CSRF-Token"), "secret");
}

TEST_F(CurlHttpClientTest, EachKindOfFailureIsAnErrorWithoutABody) {
    LoopbackServer stranger;
    LoopbackServer plain(LoopbackServer::Scheme::HTTP);
    stranger.on("/good", replyWith("welcome"));
    plain.on("/good", replyWith("welcome"));
    server.on("/broken", replyWith("sorry", 500));
    // One byte more than the client's limit of 1000.
    server.on("/huge", replyWith(std::string(1001, 'x')));
    server.on("/loop", redirectTo("/loop"));
    server.on("/downgrade", redirectTo(plain.url("/good")));

    const std::pair<std::string, std::string> cases[] = {
        {server.url("/missing"), "404"},
        {server.url("/broken"), "500"},
        {server.url("/huge"), "too large"},
        {server.url("/loop"), "redirect"},
        {server.url("/downgrade"), "redirect"},
        {stranger.url("/good"), "certificate"},
        {server.url("/good", "127.0.0.1"), "certificate"},
        {"http://127.0.0.1:1/", "connect"},
        {"file:///etc/hostname", "protocol"},
    };
    for (const auto& [url, problem] : cases) {
        const HttpResponse response = fetch(client, {url});
        EXPECT_THAT(response.error, Optional(HasSubstr(problem))) << url;
        // This holds for the 500 too, although the server did send "sorry" with it.
        EXPECT_EQ(response.body, "") << url;
    }

    // A client of its own, so that the short limit cannot cut off the cases above.
    CurlHttpClient impatient({.timeLimit = 50}, server.certificate());
    EXPECT_THAT(fetch(impatient, {server.url("/hang")}).error, Optional(HasSubstr("Timeout")));
}

TEST_F(CurlHttpClientTest, SecretsFollowARedirectOnlyWithinTheirServer) {
    LoopbackServer home(LoopbackServer::Scheme::HTTP);
    home.on("/moved", redirectTo("/away"));
    home.on("/away", redirectTo(server.url("/good")));
    home.on("/login", redirectTo(server.url("/good"), 307));

    EXPECT_EQ(fetch(client, {home.url("/moved"), "GET", HEADERS}).body, "welcome");
    // The way leads from /moved to /away on the same server and then to /good on the other.
    // Request 1 is /away, which still gets the token; the next server gets Accept but neither the
    // token nor the cookie.
    EXPECT_EQ(home.requests().at(1).get_header_value("X-CSRF-Token"), "secret");
    const httplib::Request abroad = server.requests().at(0);
    EXPECT_EQ(abroad.get_header_value("Accept"), "application/json");
    EXPECT_FALSE(abroad.has_header("X-CSRF-Token") || abroad.has_header("Cookie"));

    // A 307 keeps the method and the body, so following it would hand "password" to the other
    // server. The client answers with an error, and the count of requests there stays at 1.
    EXPECT_NE(fetch(client, {home.url("/login"), "POST", {}, "password"}).error, std::nullopt);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(CurlHttpClientTest, AHangingTransferHoldsUpNoOtherAndEndsWithItsOwner) {
    Owner leaver;
    const Owner stayer;
    std::string chained;
    client.send(leaver, {server.url("/hang")}, [](const HttpResponse&) { FAIL() << "The owner has gone"; });
    client.send(stayer, {server.url("/good")}, [&](const HttpResponse&) {
        // Disposing of the owner from inside another transfer's callback has to close the hanging
        // transfer without calling its callback. The send that follows shows that a callback may
        // also start a new transfer.
        leaver.dispose();
        client.send(stayer, {server.url("/good")}, [&](const HttpResponse& response) { chained = response.body; });
    });

    pollUntil(client, [&] { return !client.hasOpenTransfers(); });
    EXPECT_EQ(chained, "welcome");
}

} // namespace
} // namespace qm
