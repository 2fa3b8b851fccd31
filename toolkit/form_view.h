#pragma once

#include <QWidget>

namespace tk {

class Form;

// The real window of a Form. It paints the form, repaints only the areas the
// model reports as changed, keeps the form's size in step with its own
// (15 twips to the logical pixel), and forwards input: key presses that
// produce a character, mouse-button presses and pointer moves (in twips).
// WindowState Maximized shows it borderless over the whole screen.
class FormView : public QWidget {
    Q_OBJECT
public:
    explicit FormView(Form& form, QWidget* parent = nullptr);
    ~FormView() override;

    Form& form() const { return form_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void applyWindowState();
    void flush();
    Form& form_;
};

} // namespace tk
