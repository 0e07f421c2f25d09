#include "vcl_layer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVariant>

namespace {

constexpr const char* HintProperty = "kvarsetHint";
constexpr const char* ShowHintProperty = "kvarsetShowHint";

void UpdateToolTip(QWidget* control) {
    const bool show = control->property(ShowHintProperty).toBool();
    QString tip = show ? control->property(HintProperty).toString() : QString();
    // An edit too narrow for its text offers the whole text, above the hint it may carry.
    if (const auto* edit = qobject_cast<const TEdit*>(control); edit != nullptr && edit->TextOverflows())
        tip = tip.isEmpty() ? edit->text() : edit->text() + QLatin1Char('\n') + tip;
    control->setToolTip(tip);
}

// A click is a release of the left button over the control that was pressed.
bool IsClick(const QWidget* control, const QMouseEvent* event) {
    return event->button() == Qt::LeftButton && control->rect().contains(event->position().toPoint());
}

} // namespace

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::paintEvent(QPaintEvent* /*event*/) {
    // Drawn here rather than by QLabel, which drops trailing blanks of a right-aligned caption:
    // the menu's captions are placed by theirs.
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    int flags = static_cast<int>(alignment()) | Qt::TextIncludeTrailingSpaces;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    painter.drawText(contentsRect(), flags, text());
    if (hasFocus()) {
        // A dotted frame in the caption's colour, plain enough to see on the plate's bevel.
        painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TLabel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            emit Click();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TLabel::mouseMoveEvent(QMouseEvent* event) {
    QLabel::mouseMoveEvent(event);
    emit MouseMove();
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (IsClick(this, event))
        emit Click();
}

TPanel::TPanel(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    setAlignment(Qt::AlignCenter);
    setIndent(0);
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] { UpdateToolTip(this); });
}

bool TEdit::TextOverflows() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    // QLineEdit keeps two pixels free at each side of its text.
    const int room = contents.width() - margins.left() - margins.right() - 4;
    return QFontMetrics(font()).horizontalAdvance(text()) > room;
}

void TEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    UpdateToolTip(this);
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (IsClick(this, event))
        emit Click();
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    const bool altDown = event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier) != 0;
    if (altDown || (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier)) {
        emit DropDown();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    if (!event->isAutoRepeat())
        emit KeyUp();
}

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    pictureFile_.clear();
    update();
}

void TImage::SetPictureFile(const QString& path) {
    picture_ = QPixmap();
    pictureFile_ = path;
    update();
}

const QPixmap& TImage::Picture() const {
    if (!pictureFile_.isEmpty()) {
        picture_.load(pictureFile_);
        pictureFile_.clear();
    }
    return picture_;
}

void TImage::paintEvent(QPaintEvent* /*event*/) {
    const QPixmap& picture = Picture();
    if (picture.isNull())
        return;
    QPainter painter(this);
    const QSize size = picture.deviceIndependentSize().toSize();
    painter.drawPixmap(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), picture);
}

void TImage::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    emit MouseMove();
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (IsClick(this, event))
        emit Click();
}

void SetHint(QWidget* control, const QString& hint) {
    control->setProperty(HintProperty, hint);
    UpdateToolTip(control);
}

void SetShowHint(QWidget* control, bool show) {
    control->setProperty(ShowHintProperty, show);
    UpdateToolTip(control);
}

QString HintOf(const QWidget* control) {
    return control->property(HintProperty).toString();
}
