// contentgen: turns content/source into the pictures of content/assets and lists the clips to
// record. generate.py drives it; see README.md.
//
//   contentgen clips   <source-dir>                    one line per recording, tab-separated
//   contentgen spread  <source-dir> <page> <out.jpg> [clip-art-dir]   one book spread (page index
//                      0–35); its scenes' clip art is read from PNG files in clip-art-dir
//   contentgen picture <name> <out.jpg|out.png>        a still picture of the windows
//   contentgen frames  <name> <out-dir>                PNG frames of an animated picture
//   contentgen names                                   every picture name the tool can draw
//   contentgen cast    <source-dir> <out.png>          every character of characters.txt once

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>
#include <iostream>

#include "content/page_source.h"
#include "tools/contentgen/animations.h"
#include "tools/contentgen/characters.h"
#include "tools/contentgen/clip_list.h"
#include "tools/contentgen/spread_painter.h"
#include "tools/contentgen/window_pictures.h"

namespace {

constexpr int kPages = 36;
constexpr int kJpegQuality = 88;

std::string readFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
  return file.readAll().toStdString();
}

QString pagePath(const QString& source, int page) {
  return QStringLiteral("%1/pages/p%2.txt").arg(source).arg(page, 2, 10, QChar('0'));
}

content::SourcePage readPage(const QString& source, int page) {
  try {
    return content::parsePageSource(readFile(pagePath(source, page)));
  } catch (const content::PageSourceError& e) {
    throw std::runtime_error(pagePath(source, page).toStdString() + " " + e.what());
  }
}

// Fixed resolution and no text chunks: the same drawing always gives the same bytes.
void save(QImage image, const QString& path) {
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  QImageWriter writer(path);
  if (path.endsWith(".jpg")) {
    image = image.convertToFormat(QImage::Format_RGB32);
    writer.setQuality(kJpegQuality);
  }
  if (!writer.write(image)) {
    throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                             writer.errorString().toStdString());
  }
}

int listClips(const QString& source) {
  // A book still being written lists what it has; generate.py reports the missing pages.
  std::vector<content::SourcePage> pages;
  for (int k = 0; k < kPages; ++k) {
    if (QFile::exists(pagePath(source, k))) {
      pages.push_back(readPage(source, k));
    } else {
      std::cerr << "warning: " << pagePath(source, k).toStdString() << " is missing\n";
    }
  }
  auto jobs = contentgen::bookClips(pages);
  if (QFile::exists(source + "/clips.txt")) {
    for (auto& job : contentgen::fixedClips(readFile(source + "/clips.txt"))) jobs.push_back(job);
  } else {
    std::cerr << "warning: " << source.toStdString() << "/clips.txt is missing\n";
  }
  for (const auto& job : jobs) {
    const char* kind = job.kind == contentgen::ClipJob::Kind::Book ? "clip" : "fixed";
    std::cout << kind << '\t' << job.name << '\t' << job.voice << '\t' << job.text << '\n';
  }
  return 0;
}

// The cast sheet; a book without one has no characters to draw.
contentgen::Cast readCast(const QString& source) {
  QFile file(source + "/characters.txt");
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList problems;
  auto cast = contentgen::parseCast(QString::fromUtf8(file.readAll()), problems);
  if (!problems.isEmpty()) throw std::runtime_error(problems.join('\n').toStdString());
  return cast;
}

int spread(const QString& source, int page, const QString& out, const QString& clipArtCache) {
  if (page < 0 || page >= kPages) throw std::runtime_error("page index must be 0–35");
  QStringList warnings;
  std::vector<contentgen::Scene> scenes;
  QFile scenesFile(source + "/scenes.txt");
  if (scenesFile.open(QIODevice::ReadOnly)) {
    QStringList problems;
    scenes = contentgen::parseScenes(QString::fromUtf8(scenesFile.readAll()), page, problems);
    if (!problems.isEmpty()) throw std::runtime_error(problems.join('\n').toStdString());
  }
  std::vector<contentgen::TypeSample> type;
  save(contentgen::paintSpread(readPage(source, page), page, warnings, &type, scenes, clipArtCache, readCast(source)),
       out);
  for (const auto& w : warnings) std::cerr << "warning: " << w.toStdString() << '\n';
  // the ink height of every printed text, for the content checker
  for (const auto& t : type) {
    std::cout << "type\t" << t.hotspot << '\t' << t.kind.toStdString() << '\t'
              << QString::number(t.inkHeight, 'f', 1).toStdString() << '\n';
  }
  return 0;
}

int picture(const QString& name, const QString& out) {
  const QImage image = contentgen::paintWindowPicture(name);
  if (image.isNull()) throw std::runtime_error("no picture named " + name.toStdString());
  save(image, out);
  return 0;
}

int frames(const QString& name, const QString& dir) {
  const auto images = contentgen::animationFrames(name);
  if (images.isEmpty()) throw std::runtime_error("no animation named " + name.toStdString());
  QDir().mkpath(dir);
  for (int i = 0; i < images.size(); ++i) {
    save(images[i], QStringLiteral("%1/frame%2.png").arg(dir).arg(i, 2, 10, QChar('0')));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // a maintainer's tool: draw without a display unless one is asked for
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList a = app.arguments();
  try {
    if (a.size() == 3 && a[1] == "clips") return listClips(a[2]);
    if ((a.size() == 5 || a.size() == 6) && a[1] == "spread") {
      return spread(a[2], a[3].toInt(), a[4], a.size() == 6 ? a[5] : QString());
    }
    if (a.size() == 4 && a[1] == "picture") return picture(a[2], a[3]);
    if (a.size() == 4 && a[1] == "frames") return frames(a[2], a[3]);
    if (a.size() == 4 && a[1] == "cast") {
      save(contentgen::castSheet(readCast(a[2])), a[3]);
      return 0;
    }
    if (a.size() == 2 && a[1] == "names") {
      for (const auto& n : contentgen::windowPictureNames()) std::cout << "picture\t" << n.toStdString() << '\n';
      for (const auto& n : contentgen::animationNames()) std::cout << "animation\t" << n.toStdString() << '\n';
      return 0;
    }
  } catch (const std::exception& e) {
    std::cerr << "contentgen: " << e.what() << '\n';
    return 1;
  }
  std::cerr << "usage: contentgen clips|spread|picture|frames|names|cast … (see main.cpp)\n";
  return 2;
}
