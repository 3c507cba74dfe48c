#pragma once

#include <functional>
#include <string_view>

#include "media/clip.h"
#include "ui/control.h"

// The point-and-read core: shows one book page at a time in the main window's page tabs, turns
// pages, and answers a click on a printed sentence with its voice and its Chinese caption.
namespace reader {

// The first of the main window's window-start steps: page 0, captions on, previous-page button
// off. Loads page 0 itself, because selecting the tab that is already shown raises nothing.
void startPageViewer();

// Selection change of the page tabs: loads the page now selected and enables the toolbar
// buttons that make sense there.
void showPage();

// The page buttons: stop the sound, run the page-turn steps, turn one page (a message at either
// end) and load the page again even when it did not change.
void nextPage();
void previousPage();

// The section selector: empties the page, runs the section-change steps and shows the first
// page of the chosen section.
void chooseSection();

// Mouse-down on the caption: the pupil drags it elsewhere.
void dragCaption();

// Mouse-down on any hotspot of the book. The clicked label (eventSource) tells which hotspot.
void onHotspotClick();

// Stops what plays, plays `clip` and shows `text` in the caption placed beside the hotspot whose
// event is being handled (eventSource). "$" shows no caption, nor does the switched-off
// translation.
void playHotspot(media::Clip clip, std::string_view text);

// The caption part of playHotspot: `text` in the caption label placed beside `hotspot`, or the
// label hidden for "$" and while the translation is switched off.
void showCaptionBeside(const ui::Control& hotspot, std::string_view text);

// Tells the caption whether the main window fills the screen. The screen mode belongs to the
// shell, which sets this once; until then the caption keeps inside the 800 × 600 window.
void setFullScreenQuery(std::function<bool()> isFullScreen);

// Binds the handler names the main window's design uses (showPage, onHotspotClick, nextPage,
// previousPage, chooseSection, dragCaption, and nextPageKey/previousPageKey for the page keys,
// which do nothing on the word trainer's page) and makes startPageViewer a window-start step of the
// main window. Call it before anything else adds window-start steps, so that it runs first.
void installPageViewer();

}  // namespace reader
