#include <algorithm>

#include "server/requests/routes.h"

namespace Server {
namespace {

// A client gives a download up after this many pieces.
constexpr size_t KMaxTablePieces = 10;
constexpr size_t KUsualPieceSize = 32 * 1024;

void SendTablePiece(Context& context, const Msg::TableR& request, Msg::TableA& answer) {
    answer.set_tablename(request.tablename());
    answer.set_rlt(Msg::TableA::NoTable);
    if (!TableSet::IsName(request.tablename())) return;
    // Both ends must compute with the same rows, so a client's newer table gives way too.
    if (request.oldversion() == context.mTables.Version(request.tablename())) {
        answer.set_rlt(Msg::TableA::HasLatest);
        return;
    }

    const std::string bytes = context.mTables.Bytes(request.tablename());
    if (request.offset() < 0 || request.offset() > std::ssize(bytes)) return;
    const size_t pieceSize = std::max(KUsualPieceSize, bytes.size() / KMaxTablePieces + 1);
    answer.set_rlt(Msg::TableA::NeedUpdate);
    answer.set_bytedata(bytes.substr(request.offset(), pieceSize));
    answer.set_total(static_cast<int32_t>(bytes.size()));
}

}  // namespace

void AddTableRoutes(Routes& routes) {
    routes.Add(SendTablePiece);
}

}  // namespace Server
