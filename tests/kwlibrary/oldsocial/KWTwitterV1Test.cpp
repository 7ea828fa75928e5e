/*
 * Runs the OAuth 1.0a login and the posting of a tweet against a loopback server that plays the
 * service: request token, authorisation page in a web view, access token, then the status update.
 * Callbacks become short text notes, and `takeNotes` drives the host and the network until pending
 * exchanges are done before it hands them over. Tokens are saved in an in-memory keyring, and an
 * earlier token file has to move there without being lost. Because the sample secrets share one
 * ending, the fixture's destructor can search the log and analytics for leaks after each test.
 */
#include "kwlibrary/old/social/KWTwitterV1.h"
#include "platform/native/WebPopup.h"
#include "platform/net/Crypto.h"
#include "platform/net/Url.h"
#include "support/kwlibrary/SocialTest.h"
#include "support/platform/Dialogs.h"
#include "support/platform/LoopbackServer.h"
#include "support/platform/MemoryCredentialStore.h"

namespace kw::test {
namespace {

using old::KWTwitterV1;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kRequestToken = "/oauth/request_token";
constexpr const char* kAuthorise = "/oauth/authenticate";
constexpr const char* kAccessToken = "/oauth/access_token";
constexpr const char* kVerify = "/1.1/account/verify_credentials.json";
constexpr const char* kUpdate = "/1.1/statuses/update.json";

constexpr const char* kWebUrl = "https://game.test/back";
// A valid return needs the callback address, the token that the request step issued and a
// verifier. The tests of refused addresses each break one of these.
constexpr const char* kAuthorised =
    "https://game.test/back?oauth_token=rt-hush&oauth_verifier=v-hush";
// Compared with the keyring entry as plain text, so the order of the keys matters.
constexpr const char* kNewToken = R"({"secret":"as-hush","token":"at-hush"})";
constexpr const char* kOldToken = R"({"secret":"os-hush","token":"ot-hush"})";
constexpr const char* kCancelled = "error User cancelled login.";
constexpr auto kFile = KWTwitterV1::kEarlierTokenFile;

/// The fields of a request's "Authorization" header, which the server has unescaped.
std::map<std::string, std::string> protocolOf(const ReceivedRequest& request) {
    // The first six characters are the scheme name "OAuth" and its space. The added ", " gives the
    // last field the same ending as the others: a="1", b="2" splits at the quote, comma and space
    // into a="1 and b="2, and each of these splits at the equals sign and quote.
    return old::TwitterV1::responseToTable(request.header("Authorization").substr(6) + ", ", "=\"",
                                           "\", ");
}

/// Every secret here ends in "hush".
class KWTwitterV1Test : public SocialTest {
protected:
    KWTwitterV1Test() {
        setConfig(old::KWTwitterConfig{{"ck-hush", "cs-hush", kWebUrl, server.url()}});
        // Relaunching after the config is set makes the client start with the loopback server as
        // its host.
        relaunch();
        server.serve(kRequestToken,
                     "oauth_token=rt-hush&oauth_token_secret=rs-hush&confirmed=true");
        // By default the page redirects at once, so a login completes without a tap. Tests that
        // need the user to act replace this reply.
        server.redirect(kAuthorise, kAuthorised);
        // The name here is "ann%20b" but "ann" in the verification reply, so a test can tell which
        // of the two exchanges supplied it.
        server.serve(
            kAccessToken,
            "oauth_token=at-hush&oauth_token_secret=as-hush&user_id=7&screen_name=ann%20b");
        server.serve(kVerify, R"({"id":7,"screen_name":"ann"})");
        server.serve(kUpdate, R"({"id":1})");
    }

    // Runs after each test body, so a leaked secret or an activity indicator left showing fails
    // the test that caused it.
    ~KWTwitterV1Test() override {
        EXPECT_EQ(host.timesPrinted("hush"), 0);
        EXPECT_THAT(analytics->calls,
                    ::testing::Each(::testing::Not(::testing::HasSubstr("hush"))));
        EXPECT_FALSE(activityIndicator().isVisible());
    }

    // Looks the module up at each call, so that a test reaches the current instance after a
    // relaunch.
    static KWTwitterV1& twitter() { return *require<KWTwitterV1>("kwlibrary.KWTwitter-v1"); }

    // Flattens a result into one line, such as "error User cancelled login." or "ok (store
    // failed)", so that a single comparison covers the outcome, the message and both flags.
    old::TwitterCallback note() {
        return [this](const old::TwitterResult& result) {
            notes.push_back(concat(result.isError ? "error" : "ok", result.message ? " " : "",
                                   result.message.value_or(""),
                                   result.expected ? " (expected)" : "",
                                   result.storeFailed ? " (store failed)" : ""));
        };
    }

    // Advancing by 0 runs what is already due without moving the clock. The two frames let the web
    // view act on what has arrived, which may start further exchanges, hence the second wait. The
    // notes are emptied on return, so a callback that runs twice shows up as an extra note.
    std::vector<std::string> takeNotes() {
        host.advance(0);
        awaitNetwork(host);
        host.advanceFrames(2);
        awaitNetwork(host);
        return std::exchange(notes, {});
    }

    std::vector<std::string> logIn(bool skipRestore = false) {
        twitter().login({.callback = note(), .skipRestore = skipRestore});
        return takeNotes();
    }

    // Indexing creates the entry when it is absent, so calling this before a check for an empty
    // keyring would spoil that check.
    std::string& stored() { return keyring->entries[KWTwitterV1::kTokenEntry]; }

    /// Checks the signature as the service would, from what arrived.
    void expectSigned(const ReceivedRequest& request, std::string_view tokenSecret) {
        // The signature is taken out first because it cannot cover itself. What remains in the
        // header is then merged with the query and body fields, since OAuth signs them all
        // together.
        auto fields = protocolOf(request);
        const std::string signature = fields.extract("oauth_signature").mapped();
        // Query and body are joined without an "&", which works as long as a request fills at most
        // one of them.
        for (const auto& field : decodeQuery(request.query + request.body)) {
            fields.insert(field);
        }
        std::string sorted;
        // The map yields the names in sorted order, as the signature requires. Values are escaped
        // here and once more as part of the base string, so a space becomes %20 and then %2520.
        for (const auto& [name, value] : fields) {
            sorted += concat(sorted.empty() ? "" : "&", name, "=", escapeUrl(value));
        }
        const std::string base = concat(request.method, "&", escapeUrl(server.url(request.path)),
                                        "&", escapeUrl(sorted));
        // The key keeps its "&" even when there is no token secret yet, so the first request is
        // signed with "cs-hush&".
        EXPECT_EQ(signature, base64Encode(hmacSha1(concat("cs-hush&", tokenSecret), base))) << base;
        EXPECT_EQ(fields["oauth_consumer_key"], "ck-hush");
        // A missing or unreadable timestamp counts as 0 and therefore fails the comparison.
        EXPECT_NEAR(textToNumber(fields["oauth_timestamp"]).value_or(0), host.wallSeconds(), 5);
    }

    LoopbackServer server;
    const Ref<MemoryCredentialStore> keyring = addPlugin<MemoryCredentialStore>(host);
    std::vector<std::string> notes;
};

TEST_F(KWTwitterV1Test, ALoggedOutTweetLogsInOnTheWebAsksAndPosts) {
    server.serve(kAuthorise, R"(<a href="/oauth/allow">Allow</a>)");
    server.redirect("/oauth/allow", kAuthorised);
    twitter().tweet({.requestParams = {"100% & más"}, .callback = note()});
    // No note may appear until the post is done: the web page and then the alert hold the tweet
    // back.
    EXPECT_THAT(takeNotes(), IsEmpty());
    followLink(host, "Allow");
    EXPECT_THAT(takeNotes(), IsEmpty());
    EXPECT_EQ(shownWebView(), nullptr);
    EXPECT_EQ(shownAlert(),
              (ShownAlert{"Twitter",
                          "The following message will be posted to ann%20b's timeline:\n100% & más",
                          {"Cancel", "Tweet!"}}));
    pressAlertButton(host, "Tweet!");
    EXPECT_TRUE(activityIndicator().isVisible());
    EXPECT_THAT(takeNotes(), ElementsAre("ok"));

    const auto requests = server.requests();
    // The five are request token, authorisation page, the "Allow" link, access token and update.
    // The assertion ends the test on any other count, which keeps the indices below in range.
    ASSERT_EQ(requests.size(), 5);
    expectSigned(requests[0], "");
    EXPECT_EQ(protocolOf(requests[0])["oauth_callback"], kWebUrl);
    EXPECT_EQ(requests[1].query, "oauth_token=rt-hush");
    expectSigned(requests[3], "rs-hush");
    EXPECT_EQ(protocolOf(requests[3])["oauth_token"], "rt-hush");
    EXPECT_EQ(protocolOf(requests[3])["oauth_verifier"], "v-hush");
    expectSigned(requests[4], "as-hush");
    // The text is escaped as UTF-8 bytes, with %20 rather than "+" for a space, so "á" becomes
    // %C3%A1.
    EXPECT_EQ(requests[4].method + " " + requests[4].body, "POST status=100%25%20%26%20m%C3%A1s");
    EXPECT_NE(protocolOf(requests[3])["oauth_nonce"], protocolOf(requests[4])["oauth_nonce"]);
    EXPECT_THAT(analytics->callsLike("social"), ElementsAre("social|Twitter|KW-Send Tweet"));

    // After the relaunch the saved token is verified instead of asking the user again; the last
    // request is the verification, signed with the stored secret.
    relaunch();
    EXPECT_FALSE(twitter().isLoggedIn());
    EXPECT_THAT(logIn(), ElementsAre("ok"));
    EXPECT_EQ(twitter().getScreenName(), "ann");
    EXPECT_EQ(server.requests().back().query, "skip_status=true");
    expectSigned(server.requests().back(), "as-hush");
}

TEST_F(KWTwitterV1Test, OnlyTheCallbackAddressWithTheRequestTokenIsAnAuthorisation) {
    const std::string fields = "oauth_token=rt-hush&oauth_verifier=v";
    // Each address differs from the valid one in some way: a refusal, a foreign token, the
    // callback address inside a query or before an "@", another port, scheme or path, a different
    // page, an unreachable host. A check for the address as a prefix or substring would let some
    // of them through.
    for (const std::string& address : std::vector<std::string>{
             kWebUrl + std::string("?denied=rt-hush"),
             kWebUrl + std::string("?oauth_token=other&oauth_verifier=v"),
             "https://evil.test/?to=https://game.test/back&" + fields,
             "https://game.test@evil.test/back?" + fields, "https://game.test:8443/back?" + fields,
             "http://game.test/back?" + fields, "https://game.test/back/door?" + fields,
             server.url("/help"), LoopbackServer::unreachableUrl() + "oauth"}) {
        server.redirect(kAuthorise, address);
        EXPECT_THAT(logIn(), ElementsAre(kCancelled)) << address;
        EXPECT_EQ(shownWebView(), nullptr);
        // No access token is requested, and even the redirect to this server's own "/help" is not
        // loaded.
        EXPECT_EQ(server.requests().back().path, kAuthorise);
    }
}

TEST_F(KWTwitterV1Test, TheBackKeyOrAPageThatDoesNotLoadCancels) {
    server.serve(kAuthorise, "Sign in");
    EXPECT_THAT(logIn(), IsEmpty());
    host.pressKey("back");
    EXPECT_THAT(takeNotes(), ElementsAre(kCancelled));

    // A reply that is an image is no page to sign in on, so the login ends as if cancelled.
    server.reply(kAuthorise, {.body = "?", .contentType = "image/png"});
    EXPECT_THAT(logIn(), ElementsAre(kCancelled));
    EXPECT_EQ(shownWebView(), nullptr);
}

TEST_F(KWTwitterV1Test, EachLoginErrorIsReportedWithoutItsSecrets) {
    const std::string kFormat = "Request -> Access Token conversion response in unexpect format: ";
    // The order matters because a reply stays in place for later cases. The failing access token
    // reply does no harm to the last two, which stop at the request token. Secrets are masked by
    // field name, as in oauth_token=***, and also by value, as with the request token in free
    // text.
    const struct {
        const char* path;
        Reply reply;
        std::string message;
    } cases[] = {{kAccessToken, {200, "nothing"}, kFormat + "nothing"},
                 {kAccessToken, {200, "oauth_token=x-hush&a=1"}, kFormat + "oauth_token=***&a=1"},
                 {kAccessToken,
                  {401, "oauth_token=x-hush&oauth_token_secret=y-hush for rt-hush"},
                  "Network error getting Access Token. Status: 401, Content: "
                  "oauth_token=***&oauth_token_secret=*** for ***"},
                 {kRequestToken,
                  {200, "oauth_token_secret=z-hush"},
                  "Missing request token in oAuth request. Got: oauth_token_secret=***"},
                 {kRequestToken,
                  {500, "Down"},
                  "Network error getting Request Token. Status: 500, Content: Down"}};
    for (const auto& [path, reply, message] : cases) {
        server.reply(path, reply);
        EXPECT_THAT(logIn(), ElementsAre("error " + message));
        EXPECT_EQ(analytics->callsLike("error").back(),
                  "error|KWTwitter - requestAccessToken onError: " + message);
        EXPECT_FALSE(twitter().isLoggedIn());
    }

    // Nothing is expected to listen at this port, so no HTTP status arrives and the message shows
    // 0 and nil.
    setConfig(old::KWTwitterConfig{{"ck-hush", "cs-hush", kWebUrl, "http://127.0.0.1:1"}});
    relaunch();
    EXPECT_THAT(logIn(),
                ElementsAre("error Network error getting Request Token. Status: 0, Content: nil"));
}

// A key without its secret is not enough. The protocol functions report this through onError
// before they return, whereas the client throws.
TEST_F(KWTwitterV1Test, WithoutKeysNothingIsSent) {
    std::string error;
    old::TwitterV1::login({.key = "key", .apiHost = server.url()},
                          {.onError = [&](const std::string& message) { error = message; }});
    EXPECT_EQ(error, "Missing API keys");

    setConfig(old::KWTwitterConfig{{.key = "key", .apiHost = server.url()}});
    relaunch();
    EXPECT_THAT([] { twitter().tweet({}); },
                ::testing::ThrowsMessage<Error>("ERRROR - Invalid KWTwitterConfig."));
    EXPECT_EQ(network().pendingCount(), 0);
}

TEST_F(KWTwitterV1Test, ATokenOfTheEarlierFileMovesOnceTheServiceHasAcceptedIt) {
    twitter().restoreSavedAccessToken({.callback = note()});
    // The callback does not run inside the call, even though there is no token to verify.
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_THAT(takeNotes(), ElementsAre("error"));

    host.writeDocument(kFile, kOldToken);
    // A refusal may come as an error list with status 200 or as a failed status. In both cases the
    // file stays as it was and the keyring stays empty, so a temporary outage does not cost the
    // user the token.
    for (const Reply& refusal : {Reply{200, R"({"errors":[{"code":89}]})"}, Reply{503, "{}"}}) {
        server.reply(kVerify, refusal);
        twitter().restoreSavedAccessToken({.callback = note()});
        EXPECT_THAT(takeNotes(), ElementsAre("error"));
        EXPECT_THAT(keyring->entries, IsEmpty());
        EXPECT_EQ(host.readDocument(kFile), kOldToken);
    }

    server.serve(kVerify, "{}");
    twitter().restoreSavedAccessToken({.callback = note(), .backgroundRequest = true});
    // Gives the verification a chance to start, so that the hidden indicator shows the effect of
    // `backgroundRequest`.
    host.advance(0);
    EXPECT_FALSE(activityIndicator().isVisible());
    EXPECT_THAT(takeNotes(), ElementsAre("ok"));
    EXPECT_EQ(stored(), kOldToken);
    EXPECT_EQ(host.readDocument(kFile), "{}");
}

TEST_F(KWTwitterV1Test, ANewLoginAndALogoutLeaveNoEarlierToken) {
    stored() = kOldToken;
    host.writeDocument(kFile, kOldToken);
    // Skipping the restore means that the keyring is not even read, but both places of the earlier
    // token must still be overwritten or emptied.
    EXPECT_THAT(logIn(true), ElementsAre("ok"));
    EXPECT_EQ(keyring->readCount, 0);
    EXPECT_EQ(stored(), kNewToken);
    EXPECT_EQ(host.readDocument(kFile), "{}");

    host.writeDocument(kFile, kOldToken);
    twitter().logout({.callback = note()});
    // The logged-in state and the name are gone as soon as the call returns, before the callback
    // reports.
    EXPECT_FALSE(twitter().isLoggedIn() || twitter().getScreenName());
    EXPECT_THAT(takeNotes(), ElementsAre("ok"));
    EXPECT_THAT(keyring->entries, IsEmpty());
    EXPECT_EQ(host.readDocument(kFile), "{}");
}

TEST_F(KWTwitterV1Test, WithoutAKeyringTheLoginHoldsForTheRunAndTheCallerIsTold) {
    // The keyring is first present but unavailable, then removed altogether. Both cases give a
    // working login with a warning, and no document may hold the secrets instead.
    keyring->isAvailable = false;
    EXPECT_THAT(logIn(), ElementsAre("ok (store failed)"));
    EXPECT_TRUE(twitter().isLoggedIn());

    host.plugins().remove(CredentialStore::kPluginName);
    EXPECT_THAT(logIn(), ElementsAre("ok (store failed)"));
    for (const std::string& name : files().list("", Directory::Documents)) {
        EXPECT_EQ(host.readDocument(name).value_or("").find("hush"), std::string::npos) << name;
    }

    // The only copy of an earlier token is not given up.
    host.writeDocument(kFile, kOldToken);
    // The keyring returns but is still marked unavailable, so the new token cannot be stored and
    // the file must survive.
    host.plugins().add(std::string(CredentialStore::kPluginName), keyring);
    EXPECT_THAT(logIn(), ElementsAre("ok (store failed)"));
    EXPECT_EQ(host.readDocument(kFile), kOldToken);
}

TEST_F(KWTwitterV1Test, APostThatIsNotConfirmedIsNotSent) {
    logIn();
    twitter().tweet({.callback = note()});
    // One alert is dismissed and the other answered with its button; together they give a single
    // note. The last request is still that of the login, so neither tweet was sent.
    cancelAlert(host);
    twitter().tweet({.callback = note()});
    pressAlertButton(host, "Cancel");
    EXPECT_THAT(takeNotes(), ElementsAre("error User refused Tweet."));
    EXPECT_EQ(server.requests().back().path, kAccessToken);
}

TEST_F(KWTwitterV1Test, AKnownErrorOfAPostIsShownAndAnyOtherIsReported) {
    const std::string kRepeated = "You've already recently shared this message.";
    // The last case shows how a list of errors is read: code 1 is reported, with "nil" for its
    // absent message, then the known code 187 is shown to the user, and code 2 behind it is not
    // reported. An unknown error puts no alert on screen.
    const struct {
        Reply reply;
        std::string result;
        std::vector<std::string> hits;
        ShownAlert alert;
    } cases[] = {
        {{200, R"({"errors":[{"code":89,"message":"Bad at-hush"}]})"},
         "error",
         {"error|Twitter-Error: 89 -- Bad ***"}},
        {{500, "{}"}, "error"},
        {{200, "<html>at-hush"}, "error", {"error|KWTwitter - send_request failed: <html>***"}},
        {{403, R"({"errors":[{"code":1},{"code":187},{"code":2}]})"},
         "error " + kRepeated + " (expected)",
         {"error|Twitter-Error: 1 -- nil"},
         {"Twitter", "Failed to post message: " + kRepeated, {"Ok"}}}};
    logIn();
    for (const auto& [reply, result, hits, alert] : cases) {
        // Leaves the hits of this post alone in the record, without those of the cases before.
        analytics->calls.clear();
        server.reply(kUpdate, reply);
        twitter().tweet({.callback = note()});
        pressAlertButton(host, "Tweet!");
        EXPECT_THAT(takeNotes(), ElementsAre(result));
        EXPECT_EQ(analytics->callsLike("error"), hits);
        EXPECT_EQ(shownAlert(), alert);
    }
}

TEST(TwitterV1Test, SplitsAnAnswerWithoutUnescapingIt) {
    using old::TwitterV1::responseToTable;
    // A pair splits at its first "=", so "c=x=y" keeps "x=y". A piece without "=" is dropped,
    // while an empty value is kept.
    EXPECT_EQ(responseToTable("a=1%20&b=&c=x=y&rest", "=", "&"),
              (old::TwitterV1::Fields{{"a", "1%20"}, {"b", ""}, {"c", "x=y"}}));
    // With one separator the result is a plain list, in which the empty piece between two
    // separators keeps its place.
    EXPECT_THAT(responseToTable("a.b..c", "."), ElementsAre("b", "", "c"));
}

}  // namespace
}  // namespace kw::test
