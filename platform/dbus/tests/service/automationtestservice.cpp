// A small automation server for the tests: the service "org.pim.AutomationTest" with methods
// and properties of the common D-Bus types, a child object returned by path, a default
// member and a method that fails. It is started by bus activation and ends by itself after a
// while or when its bus goes, so that no test leaves it behind.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QList>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

class Child : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.pim.AutomationTest.Child")
    Q_PROPERTY(QString Name READ name)

public:
    QString name() const { return QStringLiteral("child"); }

public slots:
    QString Hello(const QString &who) { return QStringLiteral("hello %1 from the child").arg(who); }
};

class Service : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.pim.AutomationTest")
    Q_PROPERTY(QString Title READ title WRITE setTitle)
    Q_PROPERTY(int Count READ count WRITE setCount)
    Q_PROPERTY(QString Fixed READ fixed)

public:
    QString title() const { return title_; }
    void setTitle(const QString &title) { title_ = title; }
    int count() const { return count_; }
    void setCount(int count) { count_ = count; }
    QString fixed() const { return QStringLiteral("fixed"); }

public slots:
    QString Echo(const QString &text) { return text; }
    int Add(int a, int b) { return a + b; }
    double Scale(double value) { return value * 2; }
    // What arrived, with the D-Bus types they arrived as.
    QString Describe(const QString &text, int number, bool flag, uchar byte, qlonglong wide)
    {
        return QStringLiteral("s=%1 i=%2 b=%3 y=%4 x=%5").arg(text).arg(number).arg(flag).arg(byte).arg(wide);
    }
    bool Truth() { return true; }
    QList<int> Numbers() { return {1, 2, 3, 4}; }
    QByteArray Bytes() { return QByteArray("\x01\xff", 2); }
    QStringList Words() { return {QStringLiteral("one"), QStringLiteral("two words")}; }
    QString Pair(int &number)
    {
        number = 7;
        return QStringLiteral("first");
    }
    QDBusObjectPath Child() { return QDBusObjectPath("/org/pim/AutomationTest/Child"); }
    QString Item(int index) { return QStringLiteral("item %1").arg(index); }
    void Fail()
    {
        sendErrorReply(QStringLiteral("org.pim.AutomationTest.Error.Failed"), QStringLiteral("failed on purpose"));
    }
    void Quit() { QTimer::singleShot(0, qApp, &QCoreApplication::quit); }

private:
    QString title_ = QStringLiteral("untitled");
    int count_ = 0;
};

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const char *address = std::getenv("DBUS_STARTER_ADDRESS");
    if (!address) address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address) return 2;
    QDBusConnection bus = QDBusConnection::connectToBus(QString::fromUtf8(address), QStringLiteral("test"));
    Service service;
    ::Child child;
    auto exported = QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties;
    if (!bus.registerObject(QStringLiteral("/org/pim/AutomationTest"), &service, exported) ||
        !bus.registerObject(QStringLiteral("/org/pim/AutomationTest/Child"), &child, exported) ||
        !bus.registerService(QStringLiteral("org.pim.AutomationTest"))) {
        std::fprintf(stderr, "automation test service: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    // Gone with the bus of its test, and never more than two minutes.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!bus.isConnected()) application.quit();
    });
    watch.start(200);
    QTimer::singleShot(120000, &application, &QCoreApplication::quit);
    return application.exec();
}

#include "automationtestservice.moc"
