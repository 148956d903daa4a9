// The model's rules for sends: a send belongs to its source track and is
// listed as a receive by its destination; hardware outputs have none.
#include <algorithm>
#include <memory>
#include <vector>

#include "sim/model.h"

namespace ko_sim {

namespace {

Routing& routing_of(Track* tr) {
    if (!tr->routing) tr->routing = std::make_unique<Routing>();
    return *tr->routing;
}

// Takes a send off its destination's receives, and off its source's sends,
// which frees it.
void unlink_receive(const Send* send) {
    auto& receives = send->dest->routing->receives;
    receives.erase(std::find(receives.begin(), receives.end(), send));
}
void erase_send(const Send* send) {
    auto& sends = send->source->routing->sends;
    sends.erase(std::find_if(sends.begin(), sends.end(), [send](const auto& s) { return s.get() == send; }));
}

}  // namespace

void drop_routes(Track* tr) {
    if (!tr->routing) return;
    for (const auto& send : tr->routing->sends) unlink_receive(send.get());
    for (const Send* send : tr->routing->receives) erase_send(send);
    tr->routing.reset();
}

int route_count(Track* tr, int category) {
    if (!tr->routing) return 0;
    const Routing& r = *tr->routing;
    return int(category < 0 ? r.receives.size() : category == 0 ? r.sends.size() : r.outputs.size());
}

Send* route(Track* tr, int category, int idx) {
    if (idx < 0 || idx >= route_count(tr, category)) return nullptr;
    const Routing& r = *tr->routing;
    const auto i = static_cast<size_t>(idx);
    return category < 0 ? r.receives[i] : category == 0 ? r.sends[i].get() : r.outputs[i].get();
}

int add_send(Track* source, Track* dest) {
    auto send = std::make_unique<Send>();
    send->source = source;
    send->dest = dest;
    if (dest == nullptr) {
        auto& outputs = routing_of(source).outputs;
        outputs.push_back(std::move(send));
        return int(outputs.size()) - 1;
    }
    if (dest == source || is_master(source) || is_master(dest) || dest->project != source->project) return -1;
    routing_of(dest).receives.push_back(send.get());
    // after the sends to this track and to those above it
    auto& sends = routing_of(source).sends;
    const int at = track_index(dest);
    const auto after =
        std::find_if(sends.begin(), sends.end(), [at](const auto& s) { return track_index(s->dest) > at; });
    const auto made = sends.insert(after, std::move(send));
    return int(made - sends.begin());
}

bool remove_route(Track* tr, int category, int idx) {
    const Send* send = route(tr, category, idx);
    if (send == nullptr) return false;
    if (send->dest == nullptr) {
        auto& outputs = tr->routing->outputs;
        outputs.erase(outputs.begin() + idx);
        return true;
    }
    unlink_receive(send);
    erase_send(send);
    return true;
}

}  // namespace ko_sim
