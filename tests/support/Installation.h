#pragma once

#include "platform/firebird/Connection.h"

#include <QTemporaryDir>

namespace torvi::test {

enum class Company { Empty, Sample };

/// A temporary installation that stands for the host's folder, and is the current folder, while it exists.
/// Users 1 and 2 work on its company. Libraries are links into the build, so a test can delete one.
class Installation {
public:
    explicit Installation(Company company = Company::Empty);
    ~Installation();

    QString path(const QString& relative = {}) const;
    /// Makes the folder, and returns its path with a trailing separator.
    QString folder(const QString& relative) const;
    /// Writes the file, making its folder, and returns its path.
    QString write(const QString& relative, const QByteArray& content = {}) const;
    /// An executable shell script.
    QString script(const QString& relative, const QByteArray& body) const;

    db::ConnectionSettings company() const;
    db::ConnectionSettings users() const;

    /// A path in the project's sources.
    static QString source(const QString& relative);
    /// An empty database made from the folder of schema/ with that name.
    static QString databaseTemplate(const QString& name);

private:
    QTemporaryDir root_;
    QString previousFolder_;
};

} // namespace torvi::test
