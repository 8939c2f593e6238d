// Loading and calculating the walls of a building with a bounded window of results.
#include "pipeline/proracun_zgrade.h"

#include <condition_variable>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "core/file_io.h"
#include "core/input_pages.h"
#include "core/project_file.h"
#include "core/validation.h"

namespace marvok {

bool ZaProracun(const TUcitaniZid& zid) {
    return zid.Greska.empty() && zid.Odbijeno.empty();
}

TUcitaniZid UcitajZid(const std::string& path) {
    TUcitaniZid zid;
    zid.Datoteka = path;
    FillExample(zid.Ulaz); // the window starts from the worked example
    try {
        zid.Upozorenja = ReadProject(zid.Ulaz, path);
    } catch (const FileError& e) {
        zid.Greska = e.what();
        return zid;
    }
    RoundTripInputPages(zid.Ulaz);
    zid.Odbijeno = ValidateForCalculation(zid.Ulaz);
    return zid;
}

namespace {

// The calculations finished and not yet handed over, by wall index, and the next index to take.
struct TRadionica {
    std::mutex Mutex;
    std::condition_variable Gotovo; // a calculation finished
    std::condition_variable Mjesto; // a calculation was handed over
    std::map<size_t, std::unique_ptr<TProracun>> Gotovi;
    size_t Sljedeci = 0; // the next wall a thread takes
    size_t Predano = 0;  // walls handed over so far
    bool Prekid = false;
};

void Radi(TRadionica& r, const std::vector<TUcitaniZid>& zidovi, size_t prozor,
          const std::string& datum) {
    for (;;) {
        size_t k = 0;
        {
            std::unique_lock lock(r.Mutex);
            // A thread runs ahead of the hand-over by at most the window.
            r.Mjesto.wait(lock, [&] { return r.Prekid || r.Sljedeci < r.Predano + prozor; });
            if (r.Prekid || r.Sljedeci >= zidovi.size()) return;
            k = r.Sljedeci++;
        }
        std::unique_ptr<TProracun> p;
        if (ZaProracun(zidovi[k]))
            p = std::make_unique<TProracun>(IzracunajZid(zidovi[k].Ulaz, datum));
        {
            std::lock_guard lock(r.Mutex);
            r.Gotovi.emplace(k, std::move(p));
        }
        r.Gotovo.notify_all();
    }
}

} // namespace

void ProracunajZidove(const std::vector<TUcitaniZid>& zidovi, int poslova, const std::string& datum,
                      const std::function<void(size_t, const TProracun*)>& primi) {
    TRadionica r;
    const size_t niti = static_cast<size_t>(std::max(poslova, 1));
    std::vector<std::jthread> radnici;
    for (size_t t = 0; t < niti; ++t)
        radnici.emplace_back([&r, &zidovi, &datum, niti] { Radi(r, zidovi, 2 * niti, datum); });
    try {
        for (size_t k = 0; k < zidovi.size(); ++k) {
            std::unique_ptr<TProracun> p;
            {
                std::unique_lock lock(r.Mutex);
                r.Gotovo.wait(lock, [&] { return r.Gotovi.count(k) > 0; });
                p = std::move(r.Gotovi[k]);
                r.Gotovi.erase(k);
            }
            primi(k, p.get());
            p.reset(); // freed before the next wall is taken
            {
                std::lock_guard lock(r.Mutex);
                r.Predano = k + 1;
            }
            r.Mjesto.notify_all();
        }
    } catch (...) {
        {
            std::lock_guard lock(r.Mutex);
            r.Prekid = true;
        }
        r.Mjesto.notify_all();
        throw; // the threads are joined as the vector goes
    }
}

} // namespace marvok
