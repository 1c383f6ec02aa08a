#include "studies/EtudePalais.h"

#include "chart/DessinPalais.h"
#include "shared/Contexte.h"
#include "shared/Palais.h"
#include "shared/PersonneCourante.h"
#include "shared/Texte.h"

namespace etudes
{

const QVector<Etude>& Etudes()
{
    static const QVector<Etude> etudes = {
        {1, "Étude sur les palais opposés \\par\\fs40 "},
        {2, "Étude sur le trigone \\par\\fs40 "},
        {4, "Étude sur le Carré \\par\\fs40 "},
        {8, "Étude sur les palais voisins \\par\\fs40 "},
        {32, "Étude sur les palais en quinconce \\par\\fs40 "},
        {16, "Étude sur les palais au sextile \\par\\fs40 "},
        {64, "Étude sur les palais équilatéraux \\par\\fs40 "},
    };
    return etudes;
}

int PalaisDecale(int p, int k)
{
    return theme::PalaisDecale(p, k);
}

QVector<int> Partenaires(int bit, int p)
{
    return theme::PartenairesEtude(bit, p);
}

QVector<int> PalaisEtudies(int p, int mode)
{
    QVector<int> palais;
    for (const Etude& e : Etudes())
        if (mode & e.bit)
            for (int q : Partenaires(e.bit, p))
                if (!palais.contains(q))
                    palais.append(q);
    return palais;
}

namespace
{

void Porte(GroupesTrouves& trouves, int i, int n)
{
    QVector<int>& liste = trouves.AstresTrouves(i);
    if (liste.contains(n))
        return;
    trouves.GroupeTrouve(i) = 1;
    liste.append(n);
}

} // namespace

void RepereGroupesAstre(const Contexte& ctx, GroupesTrouves& trouves, int n)
{
    if (!Tableau<int, TablesAstres::kNombre>::contient(n))
        return;
    const FicheAstre& f = ctx.astres.reference().fiches(n);
    for (int i : GroupesAstre(ctx.groupes, f, kDernierGroupe))
        Porte(trouves, i, n);
    if (const int d = GroupeDuCode(ctx.groupes, f.TYPEDISPO, kDernierGroupe + 1, TablesGroupes::kNombre);
        d > 0)
        Porte(trouves, d, n);
}

void RepereGroupesPalais(const Contexte& ctx, GroupesTrouves& trouves, int palais)
{
    const TypePalais& p = ctx.palais.TabPalais(palais);
    for (int i = 1; i <= p.NbPrimaires; ++i)
        if (p.AstresPrimaires(i) != 0)
            RepereGroupesAstre(ctx, trouves, p.AstresPrimaires(i));
    for (int i = 1; i <= p.NbLignesGauche; ++i)
        if (p.AstresSecondaires(i) != 0)
            RepereGroupesAstre(ctx, trouves, p.AstresSecondaires(i));
    for (int i = 1; i <= p.NbLignesDroite; ++i)
        if (p.AstresTertiaires(i) != 0)
            RepereGroupesAstre(ctx, trouves, p.AstresTertiaires(i));
}

QString AfficheEtudePalais(const Contexte& ctx, const ListesGroupes& listes, GroupesTrouves& trouves)
{
    // Les 46 entrées sont vidées : les dispositions aussi, sans quoi leurs listes grossiraient
    // d'une étude à l'autre.
    trouves = GroupesTrouves{};
    const int p = ctx.personne.NumPalaisSelectionne;
    const int mode = ctx.personne.ModeSelectionPalais;
    if (p < 1 || p > 12)
        return QStringLiteral("{}");

    auto maison = [&ctx](int q) { return texte::NettoieTexte(ctx.palais.TabPalais(q).NomSecteur); };
    QString rtf;
    QString ouverture = QStringLiteral("{\\fs50\\qc {\\b ");
    // Chaque palais n'est porté qu'une fois par étude : le Carré et l'Opposition partagent p + 6.
    QVector<int> portes;
    auto porte = [&](int q)
    {
        if (portes.contains(q))
            return;
        portes.append(q);
        RepereGroupesPalais(ctx, trouves, q);
    };
    for (const Etude& e : Etudes())
    {
        if (!(mode & e.bit))
            continue;
        const QVector<int> partenaires = Partenaires(e.bit, p);
        rtf += ouverture + QString::fromUtf8(e.titre).chopped(1) + maison(p);
        for (int q : partenaires)
            rtf += QStringLiteral(" ↔ ") + maison(q);
        ouverture = QStringLiteral(" \\par\\fs30 & \\par\\fs50 ");
        porte(p);
        for (int q : partenaires)
            porte(q);
    }
    if (portes.isEmpty())
        rtf += ouverture + QStringLiteral("Aucune étude choisie");
    rtf += QStringLiteral("} \\par\\par\\ql ");
    for (int i = 1; i <= kDernierGroupe; ++i)
    {
        if (trouves.GroupeTrouve(i) != 1)
            continue;
        rtf += QStringLiteral("\\fs40 {\\b Groupe : ") + ctx.groupes.NomsGroupes(i) +
               QStringLiteral("} \\par Liste des Astres dans les palais (") +
               QString::number(trouves.NbAstresTrouves(i)) + QLatin1Char('/') +
               QString::number(listes.NbAstresGroupe(i)) + QStringLiteral(") : \\par");
        for (int n : trouves.AstresTrouves(i))
            rtf += QStringLiteral("\\fs36 ") + ctx.astres.NomsFrancaisAstres(n) + QStringLiteral(" \\par");
        rtf += QStringLiteral(" \\par Liste complète des Astres du groupe : \\par ") +
               listes.NomsGroupesAstres(i) + QStringLiteral(" \\par\\par ");
    }
    return rtf + QStringLiteral("}");
}

} // namespace etudes
