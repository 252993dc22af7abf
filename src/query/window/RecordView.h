#pragma once

#include "platform/dataset/MemoryDataset.h"
#include "query/engine/Look.h"

namespace torvi::query {

/// One record turned on its side: a row, `NomeCampo` and `Dato`, for each shown field and each line of a
/// memo.
class RecordView : public db::MemoryDataset {
public:
    RecordView();

    void fill(const db::Record& record, const Look& recordLook);
    int longestDato() const { return longestDato_; }

    Look look;

private:
    int longestDato_;
};

} // namespace torvi::query
