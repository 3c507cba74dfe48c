#pragma once

// Start-up of the program, between creating the application and running its event loop.
namespace app {

// Wires the window designs' pictures to the built-in content and registers every handler. Each
// later part of the program registers its handlers (and its window-start steps) here.
void initialiseProgram();

// Loads and shows the start window; the event loop runs after it.
void openStartWindow();

}  // namespace app
