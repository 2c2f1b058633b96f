#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

// The game's start window as a plain Qt Widgets program writes it, sharing no
// code with the game: the same controls, captions, Tahoma sizes, colours and
// geometry, built in main() and shown. The title picture and the icon are
// made in memory, so that no decoding stands in the comparison.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mindora"));

    // fonts-wine's Tahoma is not known to fontconfig: the program loads it.
    const int fontId =
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
    const QString family = families.isEmpty() ? QStringLiteral("Tahoma") : families.first();
    const auto tahoma = [&family](int pixelHeight) {
        QFont font(family);
        font.setPixelSize(pixelHeight);
        return font;
    };

    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral("Mindora"));
    window.resize(658, 648);
    QPalette background = window.palette();
    background.setColor(QPalette::Window, QColor(0, 0, 128));
    window.setPalette(background);
    window.setAutoFillBackground(true);
    window.setFont(tahoma(11));

    QIcon icon;
    for (const int side : {16, 32, 64, 128}) {
        QPixmap size(side, side);
        size.fill(QColor(255, 255, 0));
        icon.addPixmap(size);
    }
    window.setWindowIcon(icon);

    // The title picture at the screen's density, as sharp as the game's.
    const qreal ratio = window.devicePixelRatio();
    QImage title(QSize(665, 426) * ratio, QImage::Format_RGB32);
    title.setDevicePixelRatio(ratio);
    title.fill(QColor(160, 20, 40));
    QLabel picture(&window);
    picture.setGeometry(-8, 88, 665, 465);
    picture.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture.setPixmap(QPixmap::fromImage(title));

    QLabel caption(QStringLiteral("Maturski rad"), &window);
    caption.setGeometry(176, 5, 351, 77);
    caption.setFont(tahoma(64));
    caption.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette yellow = caption.palette();
    yellow.setColor(QPalette::WindowText, QColor(255, 255, 0));
    caption.setPalette(yellow);

    QPushButton newGame(QStringLiteral("Nova igra"), &window);
    newGame.setGeometry(264, 512, 129, 57);
    newGame.setFont(tahoma(27));
    QPushButton chooser(QStringLiteral("Izbor igara"), &window);
    chooser.setGeometry(104, 544, 121, 57);
    chooser.setFont(tahoma(21));
    QPushButton about(QStringLiteral("O maturskom"), &window);
    about.setGeometry(432, 544, 121, 57);
    about.setFont(tahoma(19));
    for (QPushButton *button : {&newGame, &chooser, &about})
        button->setAutoDefault(true);
    newGame.setFocus();

    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
