#pragma once
// The three texts of the privacy prompt in the device language. init picks them once per run, at
// the service facade's start-up; a language without a row of its own gets the English texts.
// Engine thread only.
#include <string>

class KestrowLanguage {
public:
    // Created on first use; the first creation seeds rand() with the current time.
    static KestrowLanguage* getInstance();

    // Sets the three texts for the engine's current device language.
    void init();

    static std::string _privacyDes;     // the prompt's description
    static std::string _privacyLink;    // the title of the link button
    static std::string _privacyButton;  // the title of the confirm button

private:
    KestrowLanguage() = default;
};
