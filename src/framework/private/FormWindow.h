#pragma once
// The Qt side of a form: its top-level widget, which is also the surface of the windowless controls.
#include "Form.h"

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <span>

class QPainter;

class FormWindow : public QWidget {
public:
    explicit FormWindow(TForm* form);
    // The surface's pixels: while a paint goes straight into Qt's backing store, the store's; otherwise
    // the window's own, made at the first use (black, or with the controls painted over it when the
    // store alone held them).
    QImage& Buffer();
    bool HasBuffer() const { return direct_ || !buffer_.isNull(); }
    // Whether Qt's store alone holds the controls' pixels, painted straight into it.
    bool PaintedDirect() const { return paintedDirect_; }
    void Resize(int width, int height);
    // Gives back the surface; all of it is painted anew when next needed.
    void Release();
    void Invalidate(const QRect& r);
    // Brings r of the surface to the screen.
    void Flush(const QRect& r);
    TForm* Owner() const { return form_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Takes the frame margins once the window system knows them.
    void learnFrame();
    // After pixels went to the screen: settle() once the program is idle.
    void settleLater();
    void settle();
    void press(QMouseEvent* event, bool twice);
    bool inside(const QMouseEvent* event) const;
    // The backing store's image, when the paint of painter can go straight into it.
    QImage* storeImage(const QPainter& painter);
    // The controls over area, into the store's image when given one, else into the window's own surface.
    void paintControls(std::span<const TRect> area, QImage* store);
    TForm* form_;
    QImage buffer_;
    // The store's image during a paint straight into it.
    QImage* direct_ = nullptr;
    // The store holds controls painted straight into it, which a buffer of the window's own lacks.
    bool paintedDirect_ = false;
    QRegion invalid_;
    bool painting_ = false;
    bool placing_ = false;
    // Shown and not yet told its frame; a call to learn it is waiting.
    bool frameUnknown_ = false;
    bool learnPosted_ = false;
    bool settlePosted_ = false;
    friend class TForm;
};
