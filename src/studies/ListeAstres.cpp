#include "studies/ListeAstres.h"

#include "drawing/AidesTexte.h"
#include "shared/Contexte.h"
#include "shared/Journal.h"
#include "shared/Options.h"
#include "shared/Texte.h"
#include "shared/VueTheme.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace etudes
{

int GroupeDuCode(const TablesGroupes& groupes, const QString& code, int de, int a)
{
    const QString c = code.trimmed();
    if (c.isEmpty())
        return 0;
    for (int i = de; i <= a; ++i)
        if (groupes.NumGroupes(i) == c)
            return i;
    return 0;
}

QVector<int> GroupesAstre(const TablesGroupes& groupes, const FicheAstre& fiche, int dernier)
{
    QVector<int> trouves;
    for (const QString* champ : {&fiche.GRP1, &fiche.GRP2, &fiche.GRP3})
    {
        const int i = GroupeDuCode(groupes, *champ, 1, dernier);
        if (i > 0 && !trouves.contains(i))
            trouves.append(i);
    }
    return trouves;
}

ListesGroupes ConstruitListesGroupes(const TablesAstres& astres, const TablesGroupes& groupes, int dernier)
{
    ListesGroupes listes;
    for (int n = 1; n <= TablesAstres::kNombre; ++n)
    {
        const FicheAstre& f = astres.reference().fiches(n);
        for (int i : GroupesAstre(groupes, f, dernier))
        {
            QString& noms = listes.NomsGroupesAstres(i);
            if (!noms.isEmpty())
                noms += QStringLiteral(", ");
            noms += f.nomFrancaisAstre;
            ++listes.NbAstresGroupe(i);
        }
    }
    return listes;
}

QString LegendeColonne(Colonne c)
{
    static const char* const legendes[kNombreColonnes] = {"N°",      "Nom",    "Hiérarchie", "Nature",
                                                          "Élément", "Groupe", "Disposition"};
    return QString::fromUtf8(legendes[static_cast<int>(c)]);
}

int LargeurColonne(Colonne c)
{
    static constexpr int largeurs[kNombreColonnes] = {1000, 2000, 1500, 1000, 900, 900, 900};
    return largeurs[static_cast<int>(c)];
}

QVector<LigneAstre> LignesAstres(const Contexte& ctx)
{
    QVector<LigneAstre> lignes;
    lignes.reserve(TablesAstres::kNombre);
    for (int n = 1; n <= TablesAstres::kNombre; ++n)
    {
        const FicheAstre& f = ctx.astres.reference().fiches(n);
        LigneAstre l;
        l.numAstre = n;
        l.cle = QStringLiteral("C_%1").arg(n);
        l.groupes = GroupesAstre(ctx.groupes, f, kDernierGroupe);
        QString groupe;
        for (int i : l.groupes)
            groupe += ctx.groupes.NomsGroupes(i) + QStringLiteral(" \\par ");
        // Les noms enregistrés servent de clés (les textes les citent tels quels) : la liste les
        // montre en typographie française, sans toucher aux tables.
        l.textes = {QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')),
                    texte::Typographie(ctx.options.Langue ? f.nomChinoisAstre : f.nomFrancaisAstre),
                    texte::Typographie(f.Hierarchie),
                    texte::Typographie(LibelleNature(f.Nature)),
                    texte::Typographie(f.Element),
                    texte::Typographie(groupe),
                    texte::Typographie(f.TYPEDISPO)};
        lignes.append(l);
    }
    return lignes;
}

QStringList NomsDuTexteGroupe(const QString& texteGroupe)
{
    QStringList noms;
    for (const QString& nom : texteGroupe.split(QStringLiteral("\\par")))
        if (!nom.trimmed().isEmpty())
            noms << nom.trimmed();
    return noms;
}

EtatTri ClicColonne(EtatTri courant, Colonne c)
{
    return {c, courant.colonne == c && !courant.descendant};
}

QVector<int> OrdreLignes(const QVector<LigneAstre>& lignes, const QVector<int>& ordreCourant, EtatTri tri)
{
    // Comparaison française sans égard à la casse : « Élément » se range avec les « E ».
    QCollator collation{QLocale(QLocale::French)};
    collation.setCaseSensitivity(Qt::CaseInsensitive);
    QVector<int> ordre = ordreCourant;
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](int a, int b)
                     {
                         const int c =
                             collation.compare(lignes[a].texte(tri.colonne), lignes[b].texte(tri.colonne));
                         return tri.descendant ? c > 0 : c < 0;
                     });
    return ordre;
}

QVector<int> RangsSelection(const QString& listeAstres, int nombreLignes)
{
    QVector<int> rangs;
    QStringList morceaux = listeAstres.split(QLatin1Char('\r'));
    morceaux.removeLast(); // après le dernier retour chariot
    for (QString m : morceaux)
    {
        if (m.startsWith(QLatin1Char('\n')))
            m.remove(0, 1);
        bool lu = false;
        const int rang = m.trimmed().toInt(&lu);
        if (lu && rang >= 1 && rang <= nombreLignes)
            rangs.append(rang);
        else
            qCWarning(journal::etudes, "Sélection d'astres : rang illisible ou hors de la liste « %s »",
                      qPrintable(m));
    }
    return rangs;
}

QVector<SelectionEnregistree> LitSelections(plateforme::Recordset& SelectionAstres)
{
    QVector<SelectionEnregistree> selections;
    for (SelectionAstres.MoveFirst(); !SelectionAstres.estEOF(); SelectionAstres.MoveNext())
        selections.append({texte::NettoieTexte(SelectionAstres.Fields(QStringLiteral("Nature"))),
                           SelectionAstres.Fields(QStringLiteral("listeAstres")).toString()});
    return selections;
}

void AppliqueSelection(Tableau<int, TablesAstres::kNombre>& marques, const QVector<int>& ordreNumeros,
                       const QVector<SelectionEnregistree>& selections, int position)
{
    marques.remplit(0);
    if (position <= 0 || position >= selections.size())
        return;
    for (int rang : RangsSelection(selections[position].listeAstres, static_cast<int>(ordreNumeros.size())))
    {
        const int n = ordreNumeros[rang - 1];
        if (Tableau<int, TablesAstres::kNombre>::contient(n))
            marques(n) = 1;
    }
}

TextesAstre LitTextesAstre(plateforme::Recordset& ASTRES, int numAstre)
{
    TextesAstre t;
    if (!ASTRES.FindFirst(QStringLiteral("numAstre"), numAstre))
        return t;
    t.nomFrancaisComplet = ASTRES.Fields(QStringLiteral("nomFrancaisComplet"));
    t.PartieCorps = ASTRES.Fields(QStringLiteral("PartieCorps"));
    t.Aliments = ASTRES.Fields(QStringLiteral("Aliments"));
    t.Objets = ASTRES.Fields(QStringLiteral("Objets"));
    return t;
}

QString LegendeAstre(const LigneAstre& ligne)
{
    return QStringLiteral("Astre %1, Nature\u00A0: %2, Élément\u00A0: %3")
        .arg(ligne.texte(Colonne::Hierarchie), ligne.texte(Colonne::Nature), ligne.texte(Colonne::Element));
}

QString ComposeFicheAstre(const Contexte& ctx, const LigneAstre& ligne, const TextesAstre& textes,
                          const ListesGroupes& listes)
{
    const FicheAstre& f = ctx.astres.reference().fiches(ligne.numAstre);
    const QString titre = ctx.options.Langue
                              ? QStringLiteral("Astre : ") + texte::NettoieTexte(f.nomChinoisAstre)
                              : texte::NettoieTexte(textes.nomFrancaisComplet);
    // Les noms d'astres marqués %n% deviennent des noms en gras ; pas dans les parties du corps.
    auto avecNoms = [&ctx](const QVariant& v)
    {
        QString t = texte::NettoieTexte(v);
        return dessin::MarqueNomsAstresRtf(ctx.vueTheme(), t);
    };
    QString rtf = QStringLiteral("{\\fs50\\qc {\\b ") + titre + QStringLiteral("} \\par\\par\\ql ");
    rtf += QStringLiteral("\\fs40 {\\b Parties du corps que l’astre symbolise} \\par ");
    if (!textes.PartieCorps.isNull())
        rtf += QStringLiteral("\\fs36") + texte::NettoieTexte(textes.PartieCorps);
    rtf += QStringLiteral("\\par\\par\\fs40 {\\b Aliments que l’astre symbolise} \\par ");
    if (!textes.Aliments.isNull())
        rtf += QStringLiteral("\\fs36") + avecNoms(textes.Aliments);
    rtf += QStringLiteral("\\par\\par\\fs40 {\\b Objets que l’astre symbolise} \\par ");
    if (!textes.Objets.isNull())
        rtf += QStringLiteral("\\fs36") + avecNoms(textes.Objets);
    const QString& groupe = ligne.texte(Colonne::Groupe);
    if (!groupe.isEmpty())
    {
        rtf +=
            QStringLiteral("\\par\\par\\fs40 {\\b Groupes associés à l’astre} \\par\\fs36 Groupe ") + groupe;
        for (int i : ligne.groupes)
            rtf += QStringLiteral("\\par\\fs40 {\\b Liste complète des Astres du groupe : ") +
                   ctx.groupes.NomsGroupes(i) + QStringLiteral("} \\par\\fs36 ") +
                   listes.NomsGroupesAstres(i);
    }
    return rtf + QStringLiteral("}");
}

} // namespace etudes
