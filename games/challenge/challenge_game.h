#pragma once

// The two one-minute windows (英找汉, 汉找英): four choices against a 60-second countdown.
namespace games::challenge {

// The toolbar's two openers and the windows' handlers, shared by both windows.
void registerHandlers();

}  // namespace games::challenge
