/*
 * Writes the chapter on the terrain of the destiny, then the terrain compared with the current
 * periods, as RTF sent to the page. ecritTerrain builds each section from a fixed heading and one
 * or more relation blocks. blocRelation asks composition for a relation code between two values
 * under a given mode, then reads and cleans the reference text of that code for a given sorte.
 * lignesAstresDecennie adds one sentence for each pairing of a star of the current decade palace
 * with a star of the destiny palace. In ecritTerrain every write goes through the ecrit lambda,
 * which passes the text through marque to resolve gender and star marks.
 */
#include "composition/LectureAnnuelle.h"
#include "composition/RelationsElements.h"
#include "reports/RedactionInterpretation.h"
#include "shared/Contexte.h"
#include "shared/Palais.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/ResultatsTheme.h"
#include "shared/TablesNoms.h"
#include "shared/Texte.h"
#include "shared/VueTheme.h"

// L'interprétation : le terrain de la destinée et ses rapports aux périodes.

namespace rapports
{

// Builds one italic label "gauche ↔ droite", then finLibelle, then the cleaned reference text,
// then cloture. Only A and B are compared; gauche and droite are display text, so a caller may
// label an element by its nuance. sorte picks the family of reference texts and the computed code
// picks the text within it. In every caller finLibelle ends with "}\par ", which closes the "{\i"
// opened here.
QString Redaction::blocRelation(int sorte, const QString& A, const QString& B, int mode,
                                const QString& gauche, const QString& droite, const QString& finLibelle,
                                const QString& cloture)
{
    const int code = composition::CalculeRelationElements(A, B, mode);
    return QStringLiteral("{\\i ") + gauche + QStringLiteral(" ↔ ") + droite + finLibelle +
           texte::NettoieTexte(composition::TexteAspect(s_.reference, sorte, code)) + cloture;
}

// Returns an empty string when no decade palace is current, which lets ecritTerrain leave out the
// whole section and its heading.
QString Redaction::lignesAstresDecennie()
{
    // A pointer, so the absence of a current decade (number below 1) can be tested without calling
    // TabPalais with that number.
    const TypePalais* decennie = ctx_.periodes.NumPalaisDecennieCourante >= 1
                                     ? &ctx_.palais.TabPalais(ctx_.periodes.NumPalaisDecennieCourante)
                                     : nullptr;
    const TypePalais& destin = ctx_.palais.TabPalais(ctx_.theme.NumPalaisDestin);
    if (!decennie)
        return {};
    QString lignes;
    // Une phrase : les deux noms y prennent leur article (« le Soleil engendre la Lune »).
    const auto ligne = [&](int d, int D)
    {
        // Prints both star numbers between % marks for marque to resolve, with the verb chosen
        // from the two stars' elements. A star number outside the astre table has no card and
        // gives an empty element.
        lignes += QStringLiteral("Astre Décennie → Astre Destin : %") + nombre(d) + QStringLiteral("% ") +
                  composition::DecritRelationElements(elementAstre(d), elementAstre(D)) +
                  QStringLiteral(" %") + nombre(D) + QStringLiteral("%\\par ");
    };
    // Each pairing of a non-zero decade primary star with a non-zero destiny primary star gives a
    // line, so at most four lines; a slot holding 0 is skipped.
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
            if (decennie->AstresPrimaires(i) > 0 && destin.AstresPrimaires(j) > 0)
                ligne(decennie->AstresPrimaires(i), destin.AstresPrimaires(j));
    // Then the six symbols of the name tables. A symbol found among the decade's secondary stars
    // is related to each destiny primary star. It is also related to itself once for each destiny
    // secondary slot that holds it with AnnuelsSecondaires 0. A symbol found in several decade
    // slots repeats all its lines once per slot.
    for (int k = 1; k <= 6; ++k)
    {
        const int symbole = ctx_.noms.CodesSymboles(k);
        for (int w = 1; w <= TypePalais::kLignes; ++w)
        {
            // A symbol code of 0 or less is never matched, so an empty secondary slot cannot be
            // taken for it.
            if (symbole <= 0 || decennie->AstresSecondaires(w) != symbole)
                continue;
            for (int j = 1; j <= 2; ++j)
                if (destin.AstresPrimaires(j) > 0)
                    ligne(symbole, destin.AstresPrimaires(j));
            for (int v = 1; v <= TypePalais::kLignes; ++v)
                if (destin.AstresSecondaires(v) == symbole && destin.AnnuelsSecondaires(v) == 0)
                    ligne(symbole, symbole);
        }
    }
    return lignes;
}

// Writes two chapters in order. The first is the natal terrain, with four relation sections; the
// fourth appears only when the maturity palace differs from the destiny palace. The second covers
// the periods: decade, year, month, day and hour, followed by the definition of the Chinese age.
// noteChapitre is called before the title it names is written.
void Redaction::ecritTerrain()
{
    const ResultatsCalendrier& cal = ctx_.calendrier;
    const ResultatsTheme& th = ctx_.theme;
    // These palace lookups give an empty string outside 1–12. A missing decade or portal (0) then
    // prints no sign name and no element instead of reading TabPalais.
    const auto maison = [&](int p)
    { return p >= 1 && p <= 12 ? ctx_.palais.TabPalais(p).NomSecteur : QString(); };
    const auto element = [&](int p)
    { return p >= 1 && p <= 12 ? texte::NettoieTexte(ctx_.palais.TabPalais(p).ElementBranche) : QString(); };
    const auto nuance = [&](int p)
    { return p >= 1 && p <= 12 ? texte::NettoieTexte(ctx_.palais.TabPalais(p).NuanceElement) : QString(); };
    // finNatal puts the natal tree name in parentheses before closing the italic label, and fin
    // only closes it. cloture closes one more group and leaves a blank line.
    const QString finNatal = QStringLiteral("(") + cal.NomArbreNatal + QStringLiteral(")}\\par ");
    const QString fin = QStringLiteral("}\\par ");
    const QString cloture = QStringLiteral("}\\par\\par ");
    // Les textes du terrain parlent du natif : ils passent, avec ceux de la base, par la résolution
    // des marques de genre et d'astres.
    const auto ecrit = [this](const QString& rtf) { page_.TextRTF(marque(rtf)); };

    noteChapitre(QStringLiteral("Étude du terrain de la destinée"));
    ecrit(QStringLiteral("\\par\\par{\\fs34\\b\\ul Étude du terrain de la destinée.}\\par\\par "
                         "{\\fs20\\ql{\\i Cette étude préalable, indépendante de l'étude des astres, "
                         "permet de savoir comment vous "
                         "vous situez par rapport à l'univers, aux forces qui le régissent, quel est "
                         "votre potentiel de réussite, "
                         "quel est le fondement de votre personnalité.\\par Ce premier examen n'est "
                         "qu'une indication : l'étude "
                         "des astres qui suit viendra le confirmer ou au contraire le nuancer, et "
                         "c'est elle qui aura le dernier "
                         "mot.}}\\par\\par"));
    // Compares the stem and the branch of the birth year under mode 0, labelled with the stem name
    // and the branch nuance. Its closure is a bare "}", so this section ends without the blank
    // line the others have.
    ecrit(
        QStringLiteral("\\par{\\fs20\\ql{\\b\\ul Structure interne [du natif|de la native] - Rapport "
                       "Tronc-racine ↔ Branche "
                       "animale }\\par\\fs24 {\\fs20\\ql{\\i L'étude du rapport Tronc racine/Branche animale "
                       "permet de définir les potentialités [du natif|de la native], sur le plan de sa "
                       "personnalité et de son "
                       "caractère.}}\\par\\par") +
        blocRelation(-2, cal.TroncAnnee, cal.BrancheAnnee, 0, cal.NomTroncAnnee, cal.NuanceBrancheAnnee, fin,
                     QStringLiteral("}")));
    // Compares the natal sector element with the natal element under mode 1; here the labels are
    // the compared values themselves.
    ecrit(QStringLiteral(
              "\\par\\par {\\fs20\\ql{\\b\\ul Confrontation [du natif|de la native] aux événements "
              "extérieurs - Rapport "
              "Secteur naissance ↔ Élément naissance }\\par\\fs20 {\\fs20\\ql{\\i L'étude du rapport "
              "Élément de naissance/Secteur de naissance permet de définir dans quelles ambiances "
              "[le natif|la native] va évoluer tout au long de sa vie.}}\\par\\par ") +
          blocRelation(-3, th.ElementSecteurNatal, cal.ElementNatal, 1, th.ElementSecteurNatal,
                       cal.ElementNatal, finNatal, cloture));
    // Compares the element of the destiny palace with the natal element, labelled with that
    // palace's nuance. If NumPalaisDestin is outside 1–12, both element and nuance are empty.
    ecrit(QStringLiteral(
              "\\par{\\fs20\\ql{\\b\\ul Rapport des actions [du natif|de la native] avec son destin - "
              "Rapport Élément "
              "palais Personnalité ↔ Élément naissance }\\par\\fs24 {\\fs20\\ql{\\i L'étude du rapport "
              "Élément de naissance et palais de la Personnalité permet de définir comment les actions "
              "[du natif|de la native] vont se répercuter sur sa destinée.}}\\par\\par") +
          blocRelation(-4, element(th.NumPalaisDestin), cal.ElementNatal, 1, nuance(th.NumPalaisDestin),
                       cal.ElementNatal, finNatal, cloture));
    // Written only when the maturity palace differs from the destiny palace. It compares with the
    // natal sector element rather than the natal element, and it has no italic explanation.
    if (th.NumPalaisMaturite != th.NumPalaisDestin)
        ecrit(
            QStringLiteral(
                "\\par{\\fs24\\ql{\\b\\ul Rapport des actions [du natif|de la native] avec son destin mature "
                "- Élément Palais Maturité ↔ Élément Secteur naissance}\\par\\fs24 ") +
            blocRelation(-4, element(th.NumPalaisMaturite), th.ElementSecteurNatal, 1,
                         nuance(th.NumPalaisMaturite), th.ElementSecteurNatal, fin, cloture));
    // The current decade may be 0. The heading then shows no sign and the relation block compares
    // an empty element.
    const int decennie = ctx_.periodes.NumPalaisDecennieCourante;
    noteChapitre(QStringLiteral("Analyse du terrain par rapport aux périodes"));
    ecrit(
        QStringLiteral("\\par\\par{\\fs34\\b\\ul Analyse du terrain par rapport aux périodes}\\par\\par"
                       "\\par{\\fs28\\b{\\ul La Décennie ou Grande période}. Sous le signe : {\\b ") +
        maison(decennie) +
        QStringLiteral(
            "}}\\par{\\fs20\\ql{\\i Les énergies du destin sont toujours prépondérantes par rapport à celles "
            "de la "
            "décennie. Ainsi une mauvaise décennie n'apporte que des désagréments mineurs si le destin est "
            "bon. "
            "De la même manière, une bonne décennie n'apporte qu'un peu de répit dans un mauvais destin.}}"
            "\\par\\par \\par{\\fs20\\ql{\\b\\ul Rapport des actions [du natif|de la native] avec sa "
            "décennie - Élément "
            "palais "
            "Décennie ↔ Élément naissance }\\par\\fs24 ") +
        blocRelation(-4, element(decennie), cal.ElementNatal, 1, nuance(decennie), cal.ElementNatal, finNatal,
                     cloture));
    // The star lines are resolved with marque here and again inside ecrit. An empty result, as
    // when no decade is current, also leaves out their heading.
    const QString lignes = marque(lignesAstresDecennie());
    if (!lignes.isEmpty())
        ecrit(QStringLiteral("\\par{\\fs24\\ql{\\b\\ul Rapport entre les astres primaires "
                             "Décennie ↔ Destin }\\par\\fs24 ") +
              lignes + QStringLiteral("}\\par "));

    // One row per shorter period. It holds the title, the portal palace shown as its sign, the
    // first sorte of reference texts, the study pillar compared with the birth data, an
    // explanation and three subheadings. pilier refers into cal, which outlives the array.
    struct Periode
    {
        const char* titre;
        int portail;
        int sorte;
        const TextesPilier& pilier;
        const char* explication;
        const char* sousTitres[3];
    };
    // Ordered from the heaviest period to the lightest. Month, day and hour share sorte -8 and so
    // read the same text families; the year uses -5.
    const Periode periodes[] = {
        {"La Petite période",
         ctx_.periodes.PortailAnnee,
         -5,
         cal.anneeEtude,
         "La petite période donne des indications sur les événements de l'année. Ses influences pèsent moins "
         "que celles de la décennie, qui l'emporte toujours : une mauvaise année dans une bonne décennie "
         "n'apporte que de petits ennuis, une bonne année dans une mauvaise décennie un simple répit. "
         "L'année "
         "dont la qualité rejoint celle de la décennie, bonne avec bonne ou mauvaise avec mauvaise, est "
         "celle "
         "où se produisent les événements que la décennie annonce.",
         {"Structure interne [du natif|de la native] confrontée à la petite période ",
          "Les actions [du natif|de la native] confrontées à la petite période ",
          "Confrontation [du natif|de la native] aux événements extérieurs de la petite période "}},
        {"La période lunaire",
         ctx_.periodes.PortailMois,
         -8,
         cal.moisEtude,
         "La période mensuelle (ou lunaire) donne des indications sur les événements du mois. Ses influences "
         "pèsent moins que celles de la petite période, qui reste prépondérante : un mois difficile dans une "
         "bonne année ne laisse que des contrariétés passagères, un mois favorable dans une année pénible "
         "n'offre qu'une éclaircie. Le mois sert surtout à dater : il indique à quel moment les événements "
         "que "
         "la décennie et la petite période laissent prévoir ont le plus de chances de se réaliser.",
         {"Structure interne [du natif|de la native] confrontée à la période lunaire ",
          "Les actions [du natif|de la native] confrontées à la période lunaire",
          "Confrontation [du natif|de la native] aux événements extérieurs de la période lunaire "}},
        {"Le jour",
         ctx_.periodes.PortailJour,
         -8,
         cal.jourEtude,
         "Cette période donne des indications sur les événements du jour. Cependant leurs influences sont de "
         "moindre importance que celles de la période lunaire (qui est donc prépondérante). ",
         {"Structure interne [du natif|de la native] confrontée à ce jour ",
          "Les actions [du natif|de la native] confrontées au jour",
          "Confrontation [du natif|de la native] aux événements extérieurs du jour "}},
        {"Période duo-horaire",
         ctx_.periodes.PortailHeure,
         -8,
         cal.heureEtude,
         "Cette période donne des indications sur les événements de l'heure chinoise de la date d'étude. "
         "Cependant leurs influences sont de moindre importance que celles de la période du jour (qui est "
         "donc "
         "prépondérante). ",
         {"Structure interne [du natif|de la native] confrontée à cette heure ",
          "Les actions [du natif|de la native] confrontées à l'heure",
          "Confrontation [du natif|de la native] aux événements extérieurs de l'heure "}},
    };
    QString t;
    // Each period gets three blocks after its heading. The birth-year stem is compared with the
    // period stem (mode 2, sorte). The birth-year branch is compared with the period branch (mode
    // 3, sorte − 1). The period element is compared with the natal element (mode 1, sorte − 2).
    // The year therefore reads -5, -6, -7, and the other periods read -8, -9, -10.
    for (const Periode& p : periodes)
    {
        const auto sousTitre = [&](int i)
        {
            return QStringLiteral("{\\fs20\\ql{\\b\\ul ") + QString::fromUtf8(p.sousTitres[i]) +
                   QStringLiteral("}\\par\\fs24 ");
        };
        // The table strings are UTF-8 literals, hence fromUtf8. A portal outside 1–12 leaves the
        // sign name blank.
        t += QStringLiteral("\\par\\par{\\fs28\\b{\\ul ") + QString::fromUtf8(p.titre) +
             QStringLiteral("}. Sous le signe : {\\b ") + maison(p.portail) + QStringLiteral("}}\\par") +
             QStringLiteral("{\\fs20\\ql{\\i ") + QString::fromUtf8(p.explication) +
             QStringLiteral("}}\\par\\par ");
        t += sousTitre(0) + blocRelation(p.sorte, cal.TroncAnnee, p.pilier.Tronc, 2, cal.NomTroncAnnee,
                                         p.pilier.NomTronc, fin, cloture);
        t += sousTitre(1) + blocRelation(p.sorte - 1, cal.BrancheAnnee, p.pilier.Branche, 3,
                                         cal.NuanceBrancheAnnee, p.pilier.NuanceBranche, fin, cloture);
        t += sousTitre(2) + blocRelation(p.sorte - 2, p.pilier.Element, cal.ElementNatal, 1,
                                         p.pilier.NomArbre, cal.NomArbreNatal, fin, cloture);
        // L'année d'étude replace ses propres astres : chacun se lit comme un événement de l'année.
        if (&p == &periodes[0])
        {
            const QString annee = composition::LecturesDeLAnnee(ctx_.vueTheme(), s_.reference, s_.etat);
            // Only the first row, recognised by its address, adds the year's own stars. The block
            // appears only when LecturesDeLAnnee returns text, and its title carries the Chinese
            // study year.
            if (!annee.isEmpty())
                t += QStringLiteral("{\\fs20\\ql{\\b\\ul Les astres de l'année ") +
                     nombre(cal.AnneeEtudeChin) + QStringLiteral("}\\par\\fs20 ") + annee +
                     QStringLiteral("}");
        }
    }
    // All four periods are gathered in t and written in a single call.
    ecrit(t);
    // The age unit is read once and used four times in the definition that follows.
    const QString sui = UniteAgeChinois();
    ecrit(QStringLiteral("\\par{\\fs24\\ql{\\b\\ul Définition de l'âge chinois dit ") + sui +
          QStringLiteral(" : }\\par\\fs24 L'âge d'une personne en Chine est calculé de façon bien "
                         "particulière.\\par La vie passée dans le ventre de la mère compte déjà pour la "
                         "première année.\\par L'enfant a donc 1 ") +
          sui + QStringLiteral(" le jour de sa naissance, puis gagne un ") + sui +
          QStringLiteral(" à chaque Nouvel An chinois qu'il franchit, et non à son anniversaire.\\par Les "
                         "âges qui bornent les décennies du thème sont comptés de cette façon : ils "
                         "s'entendent en ") +
          sui + QStringLiteral(".}"));
}

} // namespace rapports
