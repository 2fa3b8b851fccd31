#include "toolkit/form_view.h"

#include "toolkit/form.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace tk {

namespace {

int buttonCode(Qt::MouseButtons buttons)
{
    int code = 0;
    if (buttons & Qt::LeftButton)
        code |= 1;
    if (buttons & Qt::RightButton)
        code |= 2;
    if (buttons & Qt::MiddleButton)
        code |= 4;
    return code;
}

int shiftCode(Qt::KeyboardModifiers modifiers)
{
    int code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= 1;
    if (modifiers & Qt::ControlModifier)
        code |= 2;
    if (modifiers & Qt::AltModifier)
        code |= 4;
    return code;
}

} // namespace

FormView::FormView(Form& form, QWidget* parent) : QWidget(parent), form_(form)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    if (!form_.Caption.isEmpty())
        setWindowTitle(form_.Caption);
    form_.onChanged = [this] {
        // Changes made within one event are gathered and repainted together
        // once the event returns.
        QMetaObject::invokeMethod(this, &FormView::flush, Qt::QueuedConnection);
    };
    form_.onWindowStateChanged = [this](WindowState) { applyWindowState(); };
    const QSize size = form_.pixelSize();
    if (!size.isEmpty())
        resize(size);
    if (form_.windowState() != WindowState::Normal)
        applyWindowState();
    // Changes made before the view existed raised no notice; take them too.
    if (form_.hasDirtyRegion())
        QMetaObject::invokeMethod(this, &FormView::flush, Qt::QueuedConnection);
}

FormView::~FormView()
{
    form_.onChanged = nullptr;
    form_.onWindowStateChanged = nullptr;
}

void FormView::flush()
{
    const QRegion region = form_.takeDirtyRegion();
    if (!region.isEmpty())
        update(region);
}

void FormView::applyWindowState()
{
    switch (form_.windowState()) {
    case WindowState::Maximized: {
        setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
        // The form learns its full-screen size at once, as a window that is
        // maximised before it is first shown does.
        if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
            const QRect geometry = s->geometry();
            form_.setDevicePixelRatio(s->devicePixelRatio());
            form_.setSize(geometry.width() * TwipsPerPixel, geometry.height() * TwipsPerPixel);
            if (!isVisible())
                setGeometry(geometry);  // shown at once at full size, not at a default size first
        }
        setWindowState(Qt::WindowFullScreen);
        if (isVisible())
            showFullScreen();
        break;
    }
    case WindowState::Minimized:
        setWindowState(Qt::WindowMinimized);
        break;
    case WindowState::Normal:
        setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
        setWindowState(Qt::WindowNoState);
        if (isVisible())
            showNormal();
        break;
    }
}

void FormView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    paintForm(painter, form_, event->region());
}

void FormView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    form_.setDevicePixelRatio(devicePixelRatioF());
    form_.setSize(static_cast<float>(width()) * TwipsPerPixel, static_cast<float>(height()) * TwipsPerPixel);
}

void FormView::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    form_.raiseKeyPress(text.at(0).unicode());
}

void FormView::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    form_.raiseMouseDown(buttonCode(event->button()), shiftCode(event->modifiers()),
                         static_cast<float>(at.x() * TwipsPerPixel), static_cast<float>(at.y() * TwipsPerPixel));
}

void FormView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    form_.raiseMouseMove(buttonCode(event->buttons()), shiftCode(event->modifiers()),
                         static_cast<float>(at.x() * TwipsPerPixel), static_cast<float>(at.y() * TwipsPerPixel));
}

} // namespace tk
