#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <map>

namespace contentgen {

// The look of one named character of the book, as content/source/characters.txt gives it. Every
// picture of the character is drawn from it, so a pupil meets the same face on every page.
struct Look {
  QString id;    // the name page files and scenes use: char:<id>
  QString name;  // as the book spells it
  QString kind;  // boy, girl, woman, man, puppy
  QColor skin;
  QString hair;  // short, spiky, crew, curly, bob, long, pigtails, ponytail, buns, bun, puffs, wavy
  QColor hairColour;
  QColor shirt;
  QColor legs;   // trousers, or the skirt of a dress
  bool dress = false;
  QColor shoes;
  QString glasses;  // none, round, big, square
  QString hat;      // none, cap, sunhat
  QColor hatColour;
  QString height;   // short, normal, tall
  QString build;    // thin, normal, strong
};

using Cast = std::map<QString, Look>;

// Reads the cast sheet; each malformed line adds "characters.txt:<line>: …" to `problems`.
Cast parseCast(const QString& text, QStringList& problems);

// "char:chen_jie" → "chen_jie"; empty when the picture is not a character.
QString characterId(const QString& what);

// A picture of the character `height` pixels high, transparent around the drawing, as wide as
// the drawing needs. A bust is the head and shoulders of a speaker icon; a half figure the upper
// body of a standing figure, arms and hands included (the pictures beside an opener's lines); a
// figure stands on the picture's bottom edge and is as tall as the character is (a short
// child's head stays lower).
enum class Pose { Bust, HalfFigure, Figure };
QImage drawCharacter(const Look& look, int height, Pose pose);

// Every character once with its name under it, for the maintainers' cast sheet picture.
QImage castSheet(const Cast& cast);

}  // namespace contentgen
