#pragma once

#include "content/catalogue.h"
#include "ui/design.h"

// The controls that lie on the main window's page pictures come from the content catalogue, so
// each rectangle is written down once (content/source/pages).
namespace app {

// Appends, page by page, each page's hotspots, then its tick boxes, answer boxes and listen icons,
// then its click catcher, each as a child of the page's picture. The catcher comes last so that,
// once enabled, it lies over everything on its page and takes every click there.
void appendPageControls(ui::WindowDesign& mainWindow, const content::Catalogue& catalogue);

// Appends them to the registered main window design unless it has them already.
void ensurePageControls();

}  // namespace app
