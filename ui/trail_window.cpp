/*
 * Builds a read-only text window once, in the constructor, and refills it through ShowTrail, which
 * replaces the title and the text but leaves showing the window to its caller. The copy button
 * reads the text at the moment of the click, so it needs no update when a new trail comes in.
 */
#include "trail_window.h"

#include "help_window.h"
#include "window_fonts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

TrailWindow::TrailWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("TrailWindow"));
    setWindowTitle(QStringLiteral("Ход расчета"));
    resize(760, 620);
    setFont(ArialFont(13, false));

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("TrailText"));
    text_->setReadOnly(true);
    // Set after setReadOnly, which resets these flags itself; in the other order selection by
    // keyboard could be lost.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setFont(ArialFont(14, false));

    copy_ = new QPushButton(QStringLiteral("&Копировать"), this);
    copy_->setObjectName(QStringLiteral("TrailCopy"));
    copy_->setToolTip(QStringLiteral("Скопировать весь ход расчета в буфер обмена"));
    auto* close = new QPushButton(QStringLiteral("&Закрыть"), this);
    close->setObjectName(QStringLiteral("TrailClose"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(text_);

    connect(copy_, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(text_->toPlainText()); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // A shortcut of the whole window, so Escape works whichever child has the focus.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void TrailWindow::ShowTrail(const QString& heading, const QString& text) {
    setWindowTitle(QStringLiteral("Ход расчета — ") + heading);
    text_->setPlainText(text);
    text_->moveCursor(QTextCursor::Start);
}

void TrailWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, for instance on restoring a minimised
    // window; placing only on the program's own show leaves the window where the user moved it.
    if (!event->spontaneous())
        PlaceOverOwner(this);
}
