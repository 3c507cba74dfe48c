#pragma once

#include <QImage>
#include <QStringList>

#include "content/page_source.h"

namespace contentgen {

// One printed two-page spread: paper, decoration, pictures, every hotspot's text inside its
// rectangle, the answer spaces and listen icons, and the page numbers. Problems that would show
// on the page (text that cannot fit, art over text, a missing emoji) are added to warnings.
QImage paintSpread(const content::SourcePage& page, int pageIndex, QStringList& warnings);

}  // namespace contentgen
