/*
 * Registers a desktop's versions of phone services with the engine's plugins. The two link openers
 * keep no state: each builds one URL from its options and hands it to the device's controls, whose
 * answer becomes the result of `show`.
 */
#include "platform/desktop/DesktopServices.h"

#include "platform/desktop/Keyring.h"
#include "platform/desktop/StoredNotifications.h"
#include "platform/native/WebPage.h"
#include "platform/net/Url.h"
#include "platform/services/KWNGooglePlus.h"
#include "platform/services/Popups.h"
#include "platform/system/Device.h"

namespace kw {

namespace {

/// Opens the store's page in the browser.
class StorePageOpener : public RatePopup {
public:
    bool canShow(const RateOptions& options) override { return !options.storePage.empty(); }

    bool show(const RateOptions& options) override {
        // Checks again, so that a call without `canShow` before it never opens an empty address.
        return canShow(options) && device().controls().openUrl(options.storePage);
    }
};

/// Opens the player's mail program with a link, which carries plain text and no attachments.
class MailLinkOpener : public MailComposer {
public:
    bool canShow(const MailOptions& mail) override { return !mail.to.empty(); }

    bool show(const MailOptions& mail) override {
        const std::string body = mail.isBodyHtml ? WebPage::fromHtml(mail.body).text() : mail.body;
        const QueryFields fields = {{"subject", mail.subject}, {"body", withMailLineEnds(body)}};
        return canShow(mail) && device().controls().openUrl("mailto:" + escapeAddress(mail.to) +
                                                            "?" + encodeQuery(fields));
    }

private:
    static std::string escapeAddress(std::string_view address) {
        // Splits at the last @, since a quoted name may hold one too: "a@b"@c.d gives the name
        // "a@b", quotes included, and the domain c.d.
        const std::size_t at = address.rfind('@');
        if (at == address.npos) return escapeUrl(address);
        return escapeUrl(address.substr(0, at)) + "@" + escapeUrl(address.substr(at + 1));
    }

    static std::string withMailLineEnds(std::string_view text) {
        std::string converted;
        for (const char c : text) {
            // Line breaks in a mail link are CR LF. The last character written is also the last
            // one read, so "a\nb\r\n" becomes "a\r\nb\r\n", with no CR doubled.
            if (c == '\n' && !converted.ends_with('\r')) converted += '\r';
            converted += c;
        }
        return converted;
    }
};

/// Shows nothing. Without it the library would mark the button's place in red.
class UnseenPlusOneButton : public KWNGooglePlus {
public:
    void init(std::string_view) override {}
    bool createPlusOneButton(Vec2, PlusOneSize, PlusOneAnnotation) override { return false; }
    bool removePlusOneButton() override { return false; }
};

// The classes above declare no `kPluginName`, so `T::` finds the one inherited from the interface
// they implement.
template <class T>
void add(Plugins& plugins) {
    plugins.add(std::string(T::kPluginName), make<T>());
}

}  // namespace

void addDesktopServices(Plugins& plugins) {
    add<StoredNotifications>(plugins);
    add<Keyring>(plugins);
    add<StorePageOpener>(plugins);
    add<MailLinkOpener>(plugins);
    add<UnseenPlusOneButton>(plugins);
}

}  // namespace kw
