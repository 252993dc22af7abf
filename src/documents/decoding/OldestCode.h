#pragma once

#include "documents/decoding/Classifications.h"

namespace torvi::documents {

/// A customer's barcode in its oldest layout: brand (2 characters), season (2), model (4), variant (4), one
/// more, and the size (3). What cannot be decoded is empty.
class OldestCode {
public:
    OldestCode(SessionCell session, QString code) : tables_(session), code_(std::move(code)) {}

    /// The brand's part alone when the season is unknown.
    QString articleCode() const;
    /// The article code without the brand's part.
    QString secondCode() const;
    /// 50 characters at most.
    QString description() const;

    // The five classifications. A model and a variant are sought under the texts given for the levels above.
    QString brand() const;
    QString season() const;
    QString model(const QString& season) const;
    QString variant(const QString& model, const QString& season) const;
    QString size() const;

    /// The earliest codes have "0" in place of the season's letter, and tell the season by two other
    /// characters.
    static QString earlySeason(const QString& code);

private:
    bool isEarly() const;
    std::optional<TClassifRecord> findSeason(std::optional<int> brand = {}) const;
    std::optional<TClassifRecord> findUnder(const std::optional<TClassifRecord>& parent, int level,
                                            const QString& text) const;
    QString codeWithin(const std::optional<TClassifRecord>& season) const;

    Classifications tables_;
    QString code_;
};

} // namespace torvi::documents
