#include "Unit4.h"

#include <QLabel>

Topis *opis = nullptr;

Topis::Topis() : Form(QStringLiteral("O maturskom"), {479, 560}, boje::white)
{
    struct Line
    {
        const char *name;
        const char *text;
        QRect geometry;
        int height;
        bool bold;
        // What follows the line when the window is read as one text.
        const char *then;
    };
    // The school, the town, the people and the year are left neutral: the
    // program names no one.
    const Line lines[] = {
        {"Label1", "Gimnazija", {168, 32, 140, 18}, 15, false, ", "},
        {"Label2", "Beograd", {200, 48, 81, 18}, 15, false, ". "},
        {"Label3", "MATURSKI RAD", {176, 208, 151, 23}, 19, true, " "},
        {"Label10", "IZ", {232, 232, 21, 23}, 19, true, " "},
        {"Label11", "INFORMATIKE", {176, 256, 140, 23}, 19, true, ". "},
        {"Label4",
         "Tema: Realizacija TV kviza Mindora u C++ uz razvojni paket Qt",
         {32, 312, 430, 18},
         15,
         false,
         ". "},
        {"Label5", "Mentor:", {64, 456, 51, 18}, 15, false, " "},
        {"Label8", "profesor", {64, 472, 81, 18}, 15, false, ". "},
        {"Label6", "Učenik:", {320, 456, 47, 18}, 15, false, " "},
        {"Label9", "tim Mindora", {320, 472, 124, 18}, 15, false, ". "},
        {"Label7", "Beograd,2026.", {192, 520, 123, 18}, 15, false, ""},
    };
    QString whole;
    for (const Line &line : lines) {
        addLabel(QString::fromLatin1(line.name), QString::fromUtf8(line.text), line.geometry,
                 tahoma(line.height, line.bold));
        whole += QString::fromUtf8(line.text) + QString::fromLatin1(line.then);
    }
    // A sighted player takes the window in at a glance. No control here takes
    // the focus, so a screen reader reads the window itself as it opens: its
    // title, and its description, which holds the whole text.
    setAccessibleDescription(whole);
    // The school, its town and the date are shorter than their boxes, which
    // stand centred in the window; centred in their boxes they keep that line.
    for (const char *name : {"Label1", "Label2", "Label7"})
        findChild<QLabel *>(QString::fromLatin1(name))
            ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}
