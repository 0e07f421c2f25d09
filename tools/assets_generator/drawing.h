#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRandomGenerator>
#include <QString>

class QPainter;

// Small drawing helpers shared by the pictures. Every picture draws from a fixed random seed, so
// running the generator again gives the same files.

/// Adds film-like grain: each pixel's brightness moves by up to `strength` levels.
void AddGrain(QImage& image, int strength, quint32 seed);

/// A soft round puff of steam or smoke: `color` at the centre fading to nothing at `radius`.
void DrawPuff(QPainter& painter, QPointF centre, double radius, QColor color);

/// The face of the window's type, Arial's metric twin, in pixels.
QFont PictureFont(int pixelSize, int weight);

/// Linear interpolation of two colours, t from 0 to 1.
QColor Mix(const QColor& a, const QColor& b, double t);

/// Saves `image` under `directory`/`name`; JPEG files at high quality. Returns false on failure.
bool SaveImage(const QImage& image, const QString& directory, const QString& name);
