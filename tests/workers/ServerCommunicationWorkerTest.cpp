/*
 * Tests the worker that loads JSON over HTTP, with a real curl client talking to a loopback
 * server. Requests go in through the controller's channel, replies come back as runs of items, and
 * the loaded data is read from a shared property. The server's handlers supply good JSON, a page
 * that is not JSON and an answer that hangs until released. The tests look at both ends: what the
 * worker replied and what the server received.
 */
#include "workers/server/ServerCommunicationWorker.h"

#include "hosts/desktop/phone/CurlHttpClient.h"
#include "support/LoopbackServer.h"
#include "workers/Controller.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

/// Lets a test provoke an error that nothing in the worker expects.
class FaultyHttpClient final : public IHttpClient {
public:
    explicit FaultyHttpClient(const std::string& certificate) : _curl({}, certificate) {}

    Subscription send(const Owner& owner, HttpRequest request, Completion completion) override {
        // Throwing from send itself, rather than reporting through the completion, exercises the
        // worker's own error handling. Other methods go to curl unchanged.
        if (request.method == "EXPLODE") {
            throw std::runtime_error("Boom");
        }
        return _curl.send(owner, std::move(request), std::move(completion));
    }
    void poll() override { _curl.poll(); }

private:
    CurlHttpClient _curl;
};

class ServerWorkerTest : public testing::Test {
protected:
    ServerWorkerTest() {
        // The brackets make any JSON body a one-element array, and an empty body the valid
        // document [].
        server.on("/echo", [](const auto& request, auto& response) { response.body = "[" + request.body + "]"; });
        server.on("/page", [](const auto&, auto& response) { response.body = "<html>"; });
        server.on("/slow", [this](const auto&, auto& response) {
            server.hang();
            response.body = "1";
        });
    }

    /// The next reply that is not about progress.
    Value outcome() {
        Value reply = controller.receive(2);
        for (; reply[0] == "progress"; reply = controller.receive(2)) {
            progress = controller.receive(2);
        }
        for (const Value& item : controller.receive(reply[0] == "error" ? 2 : 0)) {
            reply.push_back(item);
        }
        return reply;
    }

    // Returns once the server has seen that many requests. A message arriving meanwhile fails the
    // check, so use it only while no reply is due.
    void awaitRequests(std::size_t count) {
        while (server.requests().size() < count) {
            ASSERT_FALSE(controller.toApp->waitForMessage(std::chrono::milliseconds(1)));
        }
    }

    // Must stay above the controller, whose initializer reads the certificate. Members are
    // destroyed in reverse, so the server also outlives the worker.
    LoopbackServer server;
    Controller controller{[certificate = server.certificate()](Worker& worker) {
        return std::make_unique<ServerCommunicationWorker>(worker, std::make_unique<FaultyHttpClient>(certificate));
    }};
    Value progress;
};

TEST_F(ServerWorkerTest, ExchangesRunInTurnAndOneWithoutABodySwallowsNothing) {
    // The first request has no body and is followed directly by the next command, which the worker
    // must not take for the body.
    controller.send("loadJSONData", 1, server.url("/slow"), "GET", "loadJSONData", 2, server.url("/echo"), "POST",
                    Value{{"a", 1}});
    awaitRequests(1);
    EXPECT_FALSE(controller.toApp->waitForMessage(std::chrono::milliseconds(100))) << "the second has overtaken";
    server.release();

    EXPECT_EQ(outcome(), Value({"complete", 1}));
    // An assertion, because the next statement dereferences data that exists only after a success.
    ASSERT_EQ(outcome(), Value({"complete", 2}));
    EXPECT_EQ(LoadJSONDataTask::readResult(*controller.worker.getSharedProperty<SharedBytes>("data")).dump(),
              R"([{"a":1}])");
    // The echoed text [{"a":1}] is 9 bytes long, so the last progress reads 9 of 9.
    EXPECT_EQ(progress, Value({9, 9}));
    EXPECT_EQ(server.requests().at(0).body, "");
}

TEST_F(ServerWorkerTest, AFailureOfAnyKindEndsOnlyItsOwnExchange) {
    // The page arrives but cannot be parsed, whereas the missing address fails to load, hence the
    // two different texts.
    controller.send("loadJSONData", 1, server.url("/page"), "GET", "loadJSONData", 2, server.url("/missing"), "GET");
    controller.send("loadJSONData", 3, server.url("/echo"), "EXPLODE", "nonsense");
    controller.send("loadJSONData", 4, server.url("/echo"), "GET");
    EXPECT_EQ(outcome(), Value({"error", 1, 0, "Error while parsing data from server"}));
    EXPECT_EQ(outcome(), Value({"error", 2, 0, "Error while loading data from server"}));
    EXPECT_EQ(outcome(), Value({"error", 3, 0, "Boom"}));
    EXPECT_EQ(outcome(), Value({"complete", 4}));
}

TEST_F(ServerWorkerTest, HasHeadersOfItsOwnAndLogsNoSecret) {
    testing::internal::CaptureStderr();
    // Custom headers set on the test's thread must not reach the worker's requests; the App check
    // below relies on that.
    LoadJSONDataTask::addCustomHeader("App", "only the controller's");
    controller.send("setDebugMode", true, "addHeader", "Cookie", "SECRET", "addHeader", "Gone", "1", "removeHeader",
                    "Gone");
    controller.send("loadJSONData", 1, server.url("/echo"), "POST", Value{{"password", "SECRET"}});
    outcome();
    controller.send("removeHeaders", "loadJSONData", 2, server.url("/echo"), "GET");
    outcome();
    // Ending the worker first makes sure that it writes nothing more once the captured log is
    // read.
    controller.worker.terminate();
    // The log may name the header but must hide its value, and the password in the body as well.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::AllOf(testing::HasSubstr("\tCookie"), testing::Not(testing::HasSubstr("SECRET"))));
    // Removes the header again for later tests, and shows that the worker's removeHeaders did not
    // touch it.
    EXPECT_TRUE(LoadJSONDataTask::removeCustomHeader("App"));

    const auto requests = server.requests();
    EXPECT_EQ(requests.at(0).get_header_value("Cookie"), "SECRET");
    EXPECT_FALSE(requests.at(0).has_header("App") || requests.at(0).has_header("Gone"));
    EXPECT_FALSE(requests.at(1).has_header("Cookie"));
}

TEST_F(ServerWorkerTest, EndsWhileATransferHangs) {
    controller.send("loadJSONData", 1, server.url("/slow"), "GET", "loadJSONData", 2, server.url("/echo"), "GET");
    awaitRequests(1);
    // The slow answer is never released here, so terminate has to abandon the transfer, and
    // neither exchange may still reply.
    controller.worker.terminate();
    EXPECT_FALSE(controller.toApp->peek());
}

} // namespace
} // namespace qm
