#include "platform/db/ListeSignets.h"

#include "shared/Journal.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

namespace plateforme
{

const QVector<ListeSignets::Signet> ListeSignets::kAucun;

ListeSignets::ListeSignets(QVector<Signet> tous)
    : nombre_(static_cast<int>(tous.size())), tous_(std::move(tous))
{
}

Resultat<ListeSignets> ListeSignets::aLaDemande(const BaseDonnees& base, const QString& table)
{
    auto compte = base.compte(table);
    if (!compte)
        return compte.erreur();
    ListeSignets l;
    l.base_ = &base;
    l.table_ = table;
    l.nombre_ = compte.valeur();
    return l;
}

const QVector<ListeSignets::Signet>& ListeSignets::tranche(int n) const
{
    if (const auto lue = tranches_.constFind(n); lue != tranches_.cend())
        return *lue;
    const int attendus = std::min(kTranche, nombre_ - n * kTranche);
    if (attendus <= 0)
        return kAucun;
    // Depuis une tranche voisine déjà lue, la lecture part de son rowid du bord et ne parcourt
    // que la tranche ; sinon la dernière se lit depuis la fin, les autres par leur rang.
    using Depuis = BaseDonnees::Depuis;
    const auto precedente = tranches_.constFind(n - 1);
    const auto suivante = tranches_.constFind(n + 1);
    Depuis depuis = Depuis::Rang;
    Signet valeur = Signet(n) * kTranche;
    if (precedente != tranches_.cend() && precedente->size() == kTranche)
        std::tie(depuis, valeur) = std::pair(Depuis::ApresRowid, precedente->back());
    else if (suivante != tranches_.cend() && !suivante->isEmpty())
        std::tie(depuis, valeur) = std::pair(Depuis::AvantRowid, suivante->front());
    else if ((n + 1) * kTranche >= nombre_)
        std::tie(depuis, valeur) = std::pair(Depuis::AvantRowid, std::numeric_limits<Signet>::max());
    auto lue = base_->rowidsEnOrdre(table_, depuis, valeur, attendus);
    if (!lue)
    {
        qCWarning(journal::plateforme, "%s : %s", qPrintable(lue.erreur().message),
                  qPrintable(lue.erreur().detail));
        return kAucun;
    }
    if (lue.valeur().size() != attendus)
        qCWarning(journal::plateforme,
                  "Table « %s » : %lld lignes lues au lieu de %d (changée par un autre programme ?)",
                  qPrintable(table_), static_cast<long long>(lue.valeur().size()), attendus);
    return *tranches_.insert(n, std::move(lue).valeur());
}

ListeSignets::Signet ListeSignets::operator[](int rang) const
{
    if (rang < 0 || rang >= nombre_)
        return -1;
    if (enMemoire())
        return tous_[rang];
    const QVector<Signet>& t = tranche(rang / kTranche);
    const int i = rang % kTranche;
    return i < t.size() ? t[i] : -1;
}

int ListeSignets::rang(Signet signet) const
{
    if (enMemoire())
    {
        // Dans l'ordre des rowid : par dichotomie, puis de bout en bout au cas où une ligne
        // ajoutée aurait reçu un rowid plus petit.
        const auto it = std::lower_bound(tous_.cbegin(), tous_.cend(), signet);
        if (it != tous_.cend() && *it == signet)
            return static_cast<int>(it - tous_.cbegin());
        return static_cast<int>(tous_.indexOf(signet));
    }
    // Dans une tranche lue dont il est entre les bornes : il y est, ou nulle part. La dernière,
    // qui reçoit les lignes ajoutées, se lit d'abord : elle ne coûte que sa lecture.
    if (nombre_ > 0)
        tranche((nombre_ - 1) / kTranche);
    for (auto it = tranches_.cbegin(); it != tranches_.cend(); ++it)
    {
        const QVector<Signet>& t = *it;
        if (t.isEmpty() || signet < t.front() || signet > t.back())
            continue;
        const auto trouve = std::lower_bound(t.cbegin(), t.cend(), signet);
        return trouve != t.cend() && *trouve == signet
                   ? it.key() * kTranche + static_cast<int>(trouve - t.cbegin())
                   : -1;
    }
    // Sinon son rang est le nombre de lignes avant lui (une lecture jusqu'à lui) ; la tranche lue
    // le confirme.
    const auto avant = base_->rangRowid(table_, signet);
    if (!avant)
    {
        qCWarning(journal::plateforme, "%s : %s", qPrintable(avant.erreur().message),
                  qPrintable(avant.erreur().detail));
        return -1;
    }
    const int r = avant.valeur();
    return (*this)[r] == signet ? r : -1;
}

void ListeSignets::ajoute(Signet signet)
{
    const int rangNouveau = nombre_++;
    if (enMemoire())
    {
        tous_.push_back(signet);
        return;
    }
    // Le cas ordinaire : un rowid plus grand que tous, la dernière tranche lue. Il s'y ajoute
    // (ou en commence une) sans rien relire.
    const auto derniere = tranches_.find((rangNouveau - 1) / kTranche);
    if (rangNouveau == 0 ||
        (rangNouveau > 0 && derniere != tranches_.end() && !derniere->isEmpty() && derniere->back() < signet))
    {
        tranches_[rangNouveau / kTranche].push_back(signet);
        return;
    }
    // Sinon la ligne prend sa place dans l'ordre des rowid : seules restent les tranches pleines
    // qui la précèdent tout entières, les autres se reliront.
    for (auto it = tranches_.begin(); it != tranches_.end();)
        if (it->size() == kTranche && it->back() < signet)
            ++it;
        else
            it = tranches_.erase(it);
}

void ListeSignets::retire(int rang)
{
    if (rang < 0 || rang >= nombre_)
        return;
    --nombre_;
    if (enMemoire())
    {
        tous_.removeAt(rang);
        return;
    }
    // Les rangs suivants glissent d'une ligne : leurs tranches se reliront.
    for (auto it = tranches_.begin(); it != tranches_.end();)
        if (it.key() >= rang / kTranche)
            it = tranches_.erase(it);
        else
            ++it;
}

} // namespace plateforme
