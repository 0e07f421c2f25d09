/*
 * Shows a document in a text browser inside a top-level window and leaves navigation to the
 * browser's own history. The buttons are wired straight to the browser's slots, so what Back and
 * Contents do depends on the history that OpenContents leaves behind. OpenContents loads the
 * document without showing the window; showing it runs the centring over the owner.
 */
#include "help_window.h"

#include "window_fonts.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Методические указания"));
    resize(760, 620);
    setFont(ArialFont(13, false));

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenExternalLinks(true);
    browser_->setFont(ArialFont(14, false));

    back_ = new QPushButton(QStringLiteral("&Назад"), this);
    back_->setObjectName(QStringLiteral("HelpBack"));
    // The history starts empty; from here on backwardAvailable switches the button.
    back_->setEnabled(false);
    auto* contents = new QPushButton(QStringLiteral("&Содержание"), this);
    contents->setObjectName(QStringLiteral("HelpContents"));
    auto* close = new QPushButton(QStringLiteral("&Закрыть"), this);
    close->setObjectName(QStringLiteral("HelpClose"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(contents);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(contents, &QPushButton::clicked, browser_, &QTextBrowser::home);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void PlaceOverOwner(QWidget* window) {
    const QWidget* owner = window->parentWidget();
    if (owner == nullptr)
        return;
    QRect place = window->frameGeometry();
    place.moveCenter(owner->window()->frameGeometry().center());
    if (const QScreen* screen = owner->screen()) {
        // The right and bottom edges are pulled in first and the left and top last, so the
        // top-left corner wins when the window is larger than the screen: 1200 wide on a screen
        // 1024 wide, the left edge goes to -176 and then back to 0.
        const QRect available = screen->availableGeometry();
        place.moveRight(std::min(place.right(), available.right()));
        place.moveBottom(std::min(place.bottom(), available.bottom()));
        place.moveLeft(std::max(place.left(), available.left()));
        place.moveTop(std::max(place.top(), available.top()));
    }
    window->move(place.topLeft());
}

void HelpWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window, and
    // must not move a window the user has placed.
    if (!event->spontaneous())
        PlaceOverOwner(this);
}

bool HelpWindow::OpenContents(const QString& source, const QString& section) {
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return false;
    // Qt's file classes name a resource ":/a", its URL is "qrc:/a".
    const QUrl url = source.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + source)
                                                         : QUrl::fromLocalFile(source);
    browser_->clearHistory();
    browser_->setSource(url);
    if (browser_->document()->isEmpty())
        return false;
    // Makes the contents page the sole history entry, and so the page that home() returns to.
    browser_->clearHistory();
    // From the section, «Назад» leads to the contents page.
    if (!section.isEmpty()) {
        QUrl at = url;
        at.setFragment(section);
        browser_->setSource(at);
    }
    return true;
}
