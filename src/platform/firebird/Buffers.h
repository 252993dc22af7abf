#pragma once

#include "platform/data/Field.h"
#include "platform/firebird/Client.h"

/// The values that go to and come from the server, in the client library's layout. Internal to this folder.
namespace torvi::db::client {

class Descriptor {
public:
    XSQLDA* data() { return reinterpret_cast<XSQLDA*>(storage_.data()); }
    int count() const { return area().sqld; }

protected:
    using Describe = decltype(&isc_dsql_describe);
    void describeWith(Describe describe, isc_stmt_handle* statement);
    const XSQLDA& area() const { return *reinterpret_cast<const XSQLDA*>(storage_.data()); }
    const XSQLVAR& variable(int index) const { return *(area().sqlvar + index); }
    XSQLVAR& variable(int index) { return *(data()->sqlvar + index); }

private:
    std::vector<qint64> storage_;
};

class OutputBuffer : public Descriptor {
public:
    /// Returns the result's fields, each with a name of its own.
    Fields describe(isc_stmt_handle* statement);
    Value read(int index, Snapshot& snapshot) const;

private:
    std::vector<std::vector<qint64>> cells_;
    std::vector<short> nulls_;
};

class InputBuffer : public Descriptor {
public:
    void describe(isc_stmt_handle* statement);
    /// The SQL type that the parameter must be cast to for the value to fit; empty when it does already.
    QString widerTypeFor(int index, const Value& value) const;
    void write(int index, const Value& value, Snapshot& snapshot);

private:
    template <typename T>
    void put(int index, short type, const T& content);
    void putBytes(int index, short type, QByteArray content);

    Fields declared_;
    Fields uncast_; ///< As first described, before any parameter was widened.
    std::vector<QByteArray> cells_;
    std::vector<short> nulls_;
};

} // namespace torvi::db::client
