#pragma once

#include <QImage>

namespace ui::pictures {

// The picture at width × height, smoothly scaled on the calling thread alone.
//
// QImage::scaled spreads a large picture over Qt's shared thread pool, the pool the window
// thread also paints with: a page decoded ahead by a low-priority worker then took the pool from
// the page being turned, and a jump to another section waited for it. This keeps the whole
// decode on the worker that asked for it, at the worker's priority.
//
// Each output pixel is a triangle-weighted mean of the source pixels under it (widened to the
// scale when shrinking, so nothing is skipped), in both directions. Keeps the format of RGB32
// and premultiplied ARGB32 pictures; others come back as premultiplied ARGB32. A null picture
// or a size that is not positive gives a null picture.
QImage resampled(const QImage& image, int width, int height);

}  // namespace ui::pictures
