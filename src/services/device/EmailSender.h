#pragma once
#include <string>
#include <string_view>

namespace tov {

/// Opens the device's mail app with a mail to the game's support, its subject and the facts the
/// support team needs already written, with room left at the top for the player's message.
class EmailSender {
public:
    /// Opens the support mail; without a support address set up, tells the player so.
    static void SendEmail();
    /// The whole "mailto:" address; empty without a support address.
    static std::string MailAddress();
    /// The mail's body with the player's id.
    static std::string Body(std::string_view userId);
    /// Percent-encodes a text for a link's query, spaces as "%20".
    static std::string Escape(std::string_view text);

    static constexpr std::string_view notSetUpKey = "support_mail_not_set_up";
    static constexpr std::string_view productName = "Tovaline";
};

}  // namespace tov
