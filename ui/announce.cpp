#include "announce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QtGlobal>

namespace {

// The roles a reader gives its user without the focus moving: a notification
// that shows is read out, and one inside a status bar is read without its role.
QAccessibleInterface *roleOf(const QString &className, QObject *object)
{
    if (className == QLatin1String("Announcer"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::StatusBar);
    if (className == QLatin1String("Notice"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *window) : QWidget(window)
{
    // One factory serves every window.
    static const bool rolesKnown = [] {
        QAccessible::installFactory(roleOf);
        return true;
    }();
    Q_UNUSED(rolesKnown)
    setObjectName(QStringLiteral("najava"));
    hide();
}

Notice::Notice(QWidget *parent) : QWidget(parent), text_(new QLabel(this))
{
    text_->setTextFormat(Qt::PlainText);
}

void Notice::setText(const QString &text)
{
    text_->setText(text);
}

void Announcer::announce(const QString &text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Orca 48 and later drop an announcement that comes within a tenth of a
    // second of the one before, from the same program, unless it comes from a
    // notification: a fast player's next key would go unheard.
    if (!notice_)
        notice_ = new Notice(this);
    QAccessibleAnnouncementEvent event(notice_, text);
    QAccessible::updateAccessibility(&event);
#else
    // Qt 6.4 sends a name change without the new name, which readers cannot
    // speak; a notice that shows is read by the label it holds, which the
    // reader asks for. The notices stay hidden: the event alone is what a
    // reader hears.
    Notice *&notice = notices_[next_];
    next_ = (next_ + 1) % notices_.size();
    if (!notice)
        notice = new Notice(this);
    notice->setText(text);
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}
