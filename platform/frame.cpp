/*
 * Wraps a group box as a container control; the caption lives in the box's title and nowhere else.
 */
#include "platform/frame.h"

#include <QGroupBox>

Frame::Frame(QWidget *parent, const QString &caption)
    : Control(new QGroupBox(caption, parent)), m_box(static_cast<QGroupBox *>(widget()))
{
}

Frame::~Frame() = default;

QString Frame::Caption() const
{
    return m_box->title();
}

void Frame::setCaption(const QString &caption)
{
    m_box->setTitle(caption);
}
