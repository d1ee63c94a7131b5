/*
 * Sends requests through a ServerService, first over a fake HTTP client and then over curl to a
 * loopback HTTPS server, and checks their order, headers, answers and log lines. A test calls
 * `connect` first, then `send` or `get`, and then `awaitAnswers`, which drives the current client
 * until enough texts are in `answers`.
 */
#include "services/server/ServerService.h"

#include "base/log/Log.h"
#include "base/value/Json.h"
#include "hosts/desktop/phone/CurlHttpClient.h"
#include "services/server/WriterLoginRequest.h"
#include "support/LogRecorder.h"
#include "support/LoopbackServer.h"
#include "support/TestLoop.h"
#include "support/fakes/FakeHttpClient.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Server : public testing::Test {
protected:
    // Replaces an earlier service together with its headers, and notes the client so that
    // `awaitAnswers` polls the one in use.
    void connect(const std::string& address, IHttpClient& client) {
        http = &client;
        service.emplace(address + "/${name}", bus, client, sendSignal);
    }

    /// Notes the request's answer as JSON text, or as its error.
    std::shared_ptr<ServerRequest> send(std::shared_ptr<ServerRequest> request) {
        // Listens before sending, so that an answer given during the send is noted too.
        bus.listen(request->completeSignal, [this](const ServerResponse& response) {
            answers.push_back(response.error ? response.error->message : Json::write(response.data));
        });
        sendSignal.send(request);
        return request;
    }
    std::shared_ptr<ServerRequest> get(const std::string& name) { return send(std::make_shared<ServerRequest>(name)); }

    // Gives up after 30 seconds of real time without failing, so the caller has to check `answers`
    // itself.
    void awaitAnswers(std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (answers.size() < count && std::chrono::steady_clock::now() < deadline) {
            http->poll();
            time.frame();
        }
    }

    TestLoop time;
    LogRecorder log;
    EventBus bus;
    FakeHttpClient fake;
    IHttpClient* http = nullptr;
    SendServerRequestSignal sendSignal;
    std::optional<ServerService> service;
    std::vector<std::string> answers;
};

TEST_F(Server, RequestsRunOneAtATimeAndEachIsAnsweredOnceWhateverListenersDo) {
    connect("https://park", fake);
    // A status of 500 with a readable JSON body still counts as data, not as an error.
    fake.reply("/slow", R"({"":[1.5,"é"]})", 500);
    fake.reply("/empty", "");
    fake.reply("/null", "null");

    const auto first = get("slow");
    // Runs while the first request completes: it queues a fourth one and then throws. Neither may
    // stop the queue, repeat an answer or let "null" overtake the two requests that already wait.
    bus.listen(first->completeSignal, [this] {
        get("null");
        throw std::runtime_error("A listener fails");
    });
    get("empty");
    get("unknown");
    // Only "slow" has reached the client; the others wait for its answer.
    EXPECT_EQ(fake.requests.size(), 1u);

    awaitAnswers(4);
    // An empty body fails to parse, a path without a reply fails to load, and the JSON text null
    // is a valid answer.
    EXPECT_THAT(answers, ElementsAre(R"({"":[1.5,"é"]})", "Error while parsing data from server",
                                     "Error while loading data from server", "null"));
    EXPECT_EQ(fake.requests.size(), 4u);
    EXPECT_FALSE(first->completeSignal.hasListeners());
}

TEST_F(Server, ARequestTakesTheHeadersOfTheMomentItStarts) {
    connect("https://park", fake);
    get("first");
    get("second");
    // "first" has already started and "second" still waits, so only the latter can take these
    // headers.
    service->addHeader("Cookie", "old");
    service->addHeader("Gone", "soon");
    service->addHeader("X-CSRF-Token", "t");
    // Replaces the old value, and the header moves behind X-CSRF-Token in the order sent.
    service->addHeader("Cookie", "new");
    service->removeHeader("Gone");
    // Removal minds the case of the name, so "Cookie" stays.
    service->removeHeader("cookie");
    // A line break in a name or value could start another header, so both are refused and "Cookie"
    // keeps the value "new".
    EXPECT_FALSE(service->addHeader("Cookie", "a\r\nHost: elsewhere"));
    EXPECT_FALSE(service->addHeader("A\nB", "c"));
    awaitAnswers(2);

    std::vector<std::string> headers;
    for (const HttpHeader& header : fake.requests.at(1).headers) {
        headers.push_back(header.name + ": " + header.value);
    }
    EXPECT_THAT(headers, ElementsAre("Accept: application/json", "Content-Type: application/json", "X-CSRF-Token: t",
                                     "Cookie: new"));

    connect("https://park", fake);
    get("after a relaunch");
    // The new service has only its two standard headers, Accept and Content-Type.
    EXPECT_EQ(fake.requests.back().headers.size(), 2u);
}

// A PUT without data gets a body with the language, a body with a language of its own keeps it,
// and a request without method and data stays without a body.
TEST(ServerRequestLocalized, AddsTheLanguageOnlyToABodyThatLacksIt) {
    EXPECT_EQ(ServerRequestLocalized("a", "PUT").getData(), Value({{"language", "en"}}));
    EXPECT_EQ(ServerRequestLocalized("a", "POST", {{"language", "de"}}).getData(), Value({{"language", "de"}}));
    EXPECT_TRUE(ServerRequestLocalized("a").getData().is_null());
}

TEST_F(Server, ALoginReachesARealServerAndNoSecretReachesTheLog) {
    LoopbackServer server;
    CurlHttpClient curl({}, server.certificate());
    connect(server.url(), curl);
    BuildSettings build;
    build.writer = {"writer", "SECRET-password"};

    // The second reply is cut short inside the token, where a parser would like to quote it.
    for (const char* reply : {R"({"sessid":"SECRET-cookie"})", R"({"token":"SECRET-token)"}) {
        server.on("/connect/user/login", [reply](const auto&, auto& response) { response.body = reply; });
        const std::size_t answered = answers.size();
        // Logs the request itself too, since its body holds the password.
        qm::log(*send(std::make_shared<WriterLoginRequest>(build)));
        awaitAnswers(answered + 1);
        service->addHeader("Cookie", "name=SECRET-cookie");
        // Refused for its line break, and the log must not quote the value in saying so.
        service->addHeader("X-CSRF-Token", "SECRET\n");
    }
    // Without the server's certificate this client breaks off the handshake, so the server still
    // counts two requests afterwards.
    CurlHttpClient suspicious;
    connect(server.url(), suspicious);
    send(std::make_shared<WriterLoginRequest>(build));
    awaitAnswers(3);

    EXPECT_THAT(answers, ElementsAre(R"({"sessid":"SECRET-cookie"})", "Error while parsing data from server",
                                     "Security error while loading data from server"));
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[1].body, R"({"username":"writer","password":"SECRET-password","language":"en"})");
    EXPECT_EQ(server.requests()[1].get_header_value("Cookie"), "name=SECRET-cookie");
    // A header is logged by its name alone.
    EXPECT_THAT(log.lines, testing::Contains("\tCookie"));
    EXPECT_THAT(log.lines, testing::Each(testing::Not(HasSubstr("SECRET"))));
}

} // namespace
} // namespace qm
