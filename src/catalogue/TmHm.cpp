#include "TmHm.h"

#include "MoveTables.h"

namespace {

std::vector<TmHm> Build(const move_data::TmHm* rows, std::size_t count) {
    std::vector<TmHm> all;
    all.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const move_data::TmHm& r = rows[i];
        all.push_back({r.number, r.move, r.description, r.type, r.pp, r.power, r.accuracy});
    }
    return all;
}

} // namespace

const std::vector<TmHm>& FirstTmHm() {
    static const std::vector<TmHm> all = Build(move_data::kFirstTmHm, move_data::kFirstTmHmCount);
    return all;
}

const std::vector<TmHm>& SecondTmHm() {
    static const std::vector<TmHm> all = Build(move_data::kSecondTmHm, move_data::kSecondTmHmCount);
    return all;
}
