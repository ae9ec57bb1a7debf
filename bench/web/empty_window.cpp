// The floor for the web page's start: an empty Qt window of the program's
// size, built with the same Qt for WebAssembly and started by the same page,
// which sets the same mark once its first frame is on the screen.
#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <emscripten.h>

namespace {

class EmptyWindow : public QWidget {
  protected:
    void paintEvent(QPaintEvent* e) override {
        QWidget::paintEvent(e);
        if (marked) return;
        marked = true;
        EM_ASM({
            requestAnimationFrame(() => setTimeout(() => {
                performance.mark("cartouchery-window-painted");
                dispatchEvent(new Event("cartouchery-window-painted"));
            }));
        });
    }

  private:
    bool marked = false;
};

} // namespace

int main(int argc, char** argv) {
    // On the heap and never deleted: exec() leaves main() by an exception
    // that would destroy what lives on its stack.
    auto* app = new QApplication(argc, argv);
    auto* window = new EmptyWindow;
    window->setWindowFlag(Qt::FramelessWindowHint);
    window->resize(591, 521);
    if (const QScreen* screen = window->screen()) window->move(screen->geometry().topLeft());
    window->show();
    return app->exec();
}
