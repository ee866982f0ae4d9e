#pragma once

#include <string>
#include <string_view>

namespace sandbox {

class Account;
struct Call;

/// The code of the language that a request's `lang` names, by its name ("Indonesian") or its code ("id"); "en" for
/// any language that the server has no words in.
std::string LanguageCode(std::string_view lang);

/// Keeps the language that a device's strategy request named, for the later requests of its account.
void HearLanguage(Account& account, std::string_view lang);

/// The language that the device of the call's account last named; "en" before it named one.
std::string LanguageOf(const Call& call);

/// `english` in the language of `code`: the text itself where there are no words for it.
std::string Say(std::string_view code, std::string_view english);
std::string Say(const Call& call, std::string_view english);

}  // namespace sandbox
