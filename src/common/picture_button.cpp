#include "picture_button.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

#include <algorithm>
#include <climits>

namespace zorvane {

namespace {

// The button's raised edge, and a little air between it and the caption.
constexpr int kEdgePixels = 2;
constexpr int kSidePaddingPixels = 2;
// Between the picture and the first line.
constexpr int kPictureGapPixels = 2;

int captionWidth(const QFontMetrics &metrics, const QString &text)
{
    return metrics.size(Qt::TextShowMnemonic, text).width();
}

} // namespace

PictureButton::PictureButton(QWidget *parent, const QString &name, const QString &caption,
                             const QIcon &icon, const QFont &font)
    : QToolButton(parent)
{
    setObjectName(name);
    setText(caption);
    setIcon(icon);
    setIconSize(QSize(32, 32));
    setFont(font);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setFocusPolicy(Qt::StrongFocus);
}

QRect PictureButton::contentArea() const
{
    return rect().adjusted(kEdgePixels + kSidePaddingPixels, kEdgePixels,
                           -(kEdgePixels + kSidePaddingPixels), -kEdgePixels);
}

QRect PictureButton::captionArea() const
{
    return contentArea().adjusted(0, iconSize().height() + kPictureGapPixels, 0, 0);
}

QStringList PictureButton::captionLines() const
{
    const QString caption = text();
    const QFontMetrics metrics = fontMetrics();
    if (captionWidth(metrics, caption) <= captionArea().width() || !caption.contains(u' '))
        return {caption};

    // Two lines, broken at the blank that makes the longer line shortest.
    const QStringList words = caption.split(u' ');
    QStringList best;
    int bestWidth = INT_MAX;
    for (qsizetype k = 1; k < words.size(); ++k) {
        const QString first = words.mid(0, k).join(u' ');
        const QString second = words.mid(k).join(u' ');
        const int width = std::max(captionWidth(metrics, first), captionWidth(metrics, second));
        if (width < bestWidth) {
            bestWidth = width;
            best = QStringList {first, second};
        }
    }
    return best;
}

bool PictureButton::captionFits() const
{
    const QStringList lines = captionLines();
    const QFontMetrics metrics = fontMetrics();
    const QRect area = captionArea();
    if (lines.size() * metrics.height() > area.height())
        return false;
    return std::all_of(lines.begin(), lines.end(), [&](const QString &line) {
        return captionWidth(metrics, line) <= area.width();
    });
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The style draws the button itself; picture and caption are laid out here, since the
    // style would shorten a caption to one line rather than break it.
    option.text.clear();
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    const QStringList lines = captionLines();
    const int lineHeight = fontMetrics().height();
    const QRect area = contentArea();
    const int block = iconSize().height() + kPictureGapPixels + int(lines.size()) * lineHeight;
    int top = area.top() + std::max(0, (area.height() - block) / 2);
    QPoint shift;
    if (isDown() || isChecked()) {
        shift = {style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                 style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this)};
    }

    const QRect pictureRect(area.left() + (area.width() - iconSize().width()) / 2, top,
                            iconSize().width(), iconSize().height());
    icon().paint(&painter, pictureRect.translated(shift), Qt::AlignCenter,
                 isEnabled() ? QIcon::Normal : QIcon::Disabled);
    top += iconSize().height() + kPictureGapPixels;

    int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    for (const QString &line : lines) {
        const QRect lineRect(area.left(), top, area.width(), lineHeight);
        style()->drawItemText(&painter, lineRect.translated(shift), flags, palette(), isEnabled(),
                              line, QPalette::ButtonText);
        top += lineHeight;
    }
}

} // namespace zorvane
