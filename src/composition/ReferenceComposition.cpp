#include "composition/ReferenceComposition.h"

#include "platform/db/Recordset.h"
#include "shared/Journal.h"
#include "shared/MarquesLecture.h"
#include "shared/Texte.h"

#include <QDebug>

namespace composition
{

namespace
{

Erreur erreurTable(const QString& table, const QString& detail)
{
    return faitErreur(QStringLiteral("La table de référence « %1 » ne peut pas être lue.").arg(table),
                      detail);
}

Resultat<plateforme::Recordset> ouvre(plateforme::BaseDonnees& base, const QString& table,
                                      std::initializer_list<const char*> champs)
{
    auto ouvert = plateforme::Recordset::ouvre(base, table);
    if (!ouvert)
        return ouvert.erreur();
    for (const char* champ : champs)
        if (!ouvert.valeur().aChamp(QString::fromUtf8(champ)))
            return erreurTable(table, QStringLiteral("champ %1 absent").arg(QString::fromUtf8(champ)));
    return ouvert;
}

// Texte d'un champ tel qu'il est stocké ; nul pour un champ nul.
QString champ(const plateforme::Recordset& r, const char* nom)
{
    const QVariant v = r.Fields(QString::fromUtf8(nom));
    return v.isNull() ? QString() : v.toString();
}

Resultat<QVector<LigneAspect>> litAspects(plateforme::BaseDonnees& base)
{
    auto ouvert = ouvre(base, QStringLiteral("ASPECTS"),
                        {"TypeAspect", "numaspect", "combinaison", "Exclusion", "Description"});
    if (!ouvert)
        return ouvert.erreur();
    plateforme::Recordset& r = ouvert.valeur();
    QVector<LigneAspect> lignes;
    lignes.reserve(r.RecordCount());
    for (r.MoveFirst(); !r.estEOF(); r.MoveNext())
    {
        LigneAspect l;
        l.TypeAspect = r.Fields(QStringLiteral("TypeAspect")).toInt();
        const QVariant numero = r.Fields(QStringLiteral("numaspect"));
        l.aNumero = !numero.isNull();
        l.numaspect = numero.toInt();
        l.combinaison = champ(r, "combinaison");
        l.Exclusion = champ(r, "Exclusion");
        l.Description = champ(r, "Description");
        lignes.append(std::move(l));
    }
    return lignes;
}

Resultat<QVector<LigneGroupe>> litGroupes(plateforme::BaseDonnees& base)
{
    auto ouvert = ouvre(base, QStringLiteral("GROUPES"),
                        {"numgroupe", "Nom", "numordre", "listeAstres", "BrillanceMin", "BrillanceMax",
                         "Description", "DescripMeta"});
    if (!ouvert)
        return ouvert.erreur();
    plateforme::Recordset& r = ouvert.valeur();
    QVector<LigneGroupe> lignes;
    for (r.MoveFirst(); !r.estEOF(); r.MoveNext())
    {
        LigneGroupe g;
        g.numgroupe = champ(r, "numgroupe");
        g.Nom = champ(r, "Nom");
        g.numordre = r.Fields(QStringLiteral("numordre")).toInt();
        g.listeAstres = champ(r, "listeAstres");
        for (const QString& code : texte::Decoupe(g.listeAstres, QStringLiteral(",")))
            g.astres.append(NumeroCodeAstre(code));
        g.BrillanceMin = r.Fields(QStringLiteral("BrillanceMin")).toDouble();
        g.BrillanceMax = r.Fields(QStringLiteral("BrillanceMax")).toDouble();
        g.Description = champ(r, "Description");
        g.DescripMeta = champ(r, "DescripMeta");
        lignes.append(std::move(g));
    }
    return lignes;
}

Resultat<QVector<LigneSecteur>> litSecteurs(plateforme::BaseDonnees& base)
{
    auto ouvert = ouvre(base, QStringLiteral("SECTEUR"), {"Numéro", "Nom", "Description"});
    if (!ouvert)
        return ouvert.erreur();
    plateforme::Recordset& r = ouvert.valeur();
    QVector<LigneSecteur> lignes;
    for (r.MoveFirst(); !r.estEOF(); r.MoveNext())
        lignes.append({r.Fields(QStringLiteral("Numéro")).toInt(), champ(r, "Nom"), champ(r, "Description")});
    return lignes;
}

Resultat<void> litAstres(plateforme::BaseDonnees& base, Tableau<FicheAstreComposition, 114>& astres)
{
    auto ouvert = ouvre(base, QStringLiteral("ASTRES"),
                        {"numelem", "AssistantsAttitresPrivilegies", "AssistantsAttitres",
                         "AssistantsCommuns", "AssistantsCollectifs", "Decription", "DescMeta"});
    if (!ouvert)
        return ouvert.erreur();
    plateforme::Recordset& r = ouvert.valeur();
    if (r.RecordCount() < 114)
        return erreurTable(QStringLiteral("ASTRES"),
                           QStringLiteral("%1 lignes au lieu de 114").arg(r.RecordCount()));
    // Comme pour le catalogue du thème : la k-ième ligne est l'astre k.
    r.MoveFirst();
    for (int n = 1; n <= 114; ++n, r.MoveNext())
    {
        FicheAstreComposition& f = astres(n);
        f.numelem = r.Fields(QStringLiteral("numelem")).toInt();
        f.AssistantsAttitresPrivilegies = champ(r, "AssistantsAttitresPrivilegies");
        f.AssistantsAttitres = champ(r, "AssistantsAttitres");
        f.AssistantsCommuns = champ(r, "AssistantsCommuns");
        f.AssistantsCollectifs = champ(r, "AssistantsCollectifs");
        f.Decription = champ(r, "Decription");
        f.DescMeta = champ(r, "DescMeta");
    }
    return {};
}

Resultat<QVector<LigneAxe>> litAxes(plateforme::BaseDonnees& base)
{
    auto ouvert = ouvre(base, QStringLiteral("AXES"), {"Axe", "Libelle", "Plus", "Moins", "Faste"});
    if (!ouvert)
        return ouvert.erreur();
    plateforme::Recordset& r = ouvert.valeur();
    QVector<LigneAxe> lignes;
    for (r.MoveFirst(); !r.estEOF(); r.MoveNext())
        lignes.append({champ(r, "Axe"), champ(r, "Libelle"), champ(r, "Plus"), champ(r, "Moins"),
                       r.Fields(QStringLiteral("Faste")).toInt()});
    return lignes;
}

} // namespace

int ReferenceComposition::premierAspect(int TypeAspect) const
{
    for (int i = 0; i < aspects.size(); ++i)
        if (aspects[i].TypeAspect == TypeAspect)
            return i;
    return -1;
}

const LigneAspect* ReferenceComposition::trouveAspect(int TypeAspect, int NumAspect) const
{
    for (const LigneAspect& l : aspects)
        if (l.TypeAspect == TypeAspect && l.aNumero && l.numaspect == NumAspect)
            return &l;
    return nullptr;
}

const LigneGroupe* ReferenceComposition::trouveGroupe(const QString& numgroupe) const
{
    for (const LigneGroupe& g : groupes)
        if (g.numgroupe == numgroupe)
            return &g;
    return nullptr;
}

const LigneGroupe* ReferenceComposition::groupeALaPosition(int k) const
{
    return k >= 1 && k <= groupes.size() ? &groupes[k - 1] : nullptr;
}

const LigneSecteur* ReferenceComposition::trouveSecteur(int Numero) const
{
    for (const LigneSecteur& s : secteurs)
        if (s.Numero == Numero)
            return &s;
    return nullptr;
}

const LigneAxe* ReferenceComposition::trouveAxe(QStringView Axe) const
{
    for (const LigneAxe& a : axes)
        if (a.Axe == Axe)
            return &a;
    return nullptr;
}

const LigneAspect* ReferenceComposition::texteAnnuel(int numAstre, int NumSecteur) const
{
    const QString secteur = QStringLiteral("S") + QString::number(NumSecteur);
    for (const LigneAspect& l : aspects)
        if (l.TypeAspect == kSorteAnnuelle && l.aNumero && l.numaspect == numAstre &&
            l.combinaison == secteur)
            return &l;
    return nullptr;
}

QString TexteAspect(const ReferenceComposition& reference, int TypeAspect, int NumAspect)
{
    const LigneAspect* l = reference.trouveAspect(TypeAspect, NumAspect);
    if (l == nullptr)
    {
        qCWarning(journal::composition, "Données : aucun aspect de sorte %d et de numéro %d", TypeAspect,
                  NumAspect);
        return {};
    }
    // Un texte fixe s'imprime hors de toute section de palais : ses marques se défont.
    return texte::DefaitMarques(l->Description);
}

int NumeroCodeAstre(QStringView code)
{
    if (code.size() < 2 || code.size() > 4 || code[0] != u'A')
        return 0;
    const int n = texte::LisChiffres(code.mid(1)).value_or(0);
    return n >= 1 && n <= 114 ? n : 0;
}

Resultat<ReferenceComposition> ChargeReferenceComposition(plateforme::BaseDonnees& base)
{
    ReferenceComposition reference;
    auto aspects = litAspects(base);
    if (!aspects)
        return aspects.erreur();
    reference.aspects = std::move(aspects).valeur();
    auto groupes = litGroupes(base);
    if (!groupes)
        return groupes.erreur();
    reference.groupes = std::move(groupes).valeur();
    auto secteurs = litSecteurs(base);
    if (!secteurs)
        return secteurs.erreur();
    reference.secteurs = std::move(secteurs).valeur();
    auto axes = litAxes(base);
    if (!axes)
        return axes.erreur();
    reference.axes = std::move(axes).valeur();
    if (auto lus = litAstres(base, reference.astres); !lus)
        return lus.erreur();
    return reference;
}

} // namespace composition
