/*
 * Writes the per-sector analysis. OrdreSecteurs fixes which palace each page studies, and
 * ecritSecteurs opens a sheet per case and passes it to ecritCase. ecritCase writes the header,
 * the sector definition, the bars, the primary stars, the group strengths, the secondary and
 * tertiary stars for the first three cases, and the aspects. composition::OuvreSection is called
 * before the composition texts for a palace and FermeSection ends that palace's page text, so
 * s_.etat covers one palace at a time. Two flags, reset at the start, remember across cases which
 * palace already carries each bar's full commentary.
 */
#include "composition/AspectsSecteur.h"
#include "composition/Combinaisons.h"
#include "composition/ForceGroupes.h"
#include "composition/RelationsElements.h"
#include "composition/TableauAssistants.h"
#include "reports/EncadreTexte.h"
#include "reports/RedactionInterpretation.h"
#include "reports/TableauxRapport.h"
#include "shared/Contexte.h"
#include "shared/Journal.h"
#include "shared/Palais.h"
#include "shared/Panneaux.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/ResultatsTheme.h"
#include "shared/TablesAstres.h"
#include "shared/VueTheme.h"

#include <QDebug>
#include <utility>

// L'interprétation : l'analyse par secteur, avec les barres, les astres et leurs significations.

namespace rapports
{

namespace
{

// Maisons des cases 3 à 13 et leur numéro de secteur.
struct MaisonCase
{
    // Compared with each palace's trimmed NomSecteur.
    const char* nom;
    // Sector number used for the reference definition and the group strengths.
    int secteur;
};
// The order of these entries sets the order of the pages after Destin and Maturity. Each entry
// takes the first palace whose trimmed name equals nom, and a name that no palace carries adds no
// case.
constexpr MaisonCase kMaisons[] = {
    {"Individualité", 3}, {"Vie Sociale", 7}, {"Parents", 2},   {"Santé", 8},
    {"Amour", 11},        {"Travail", 5},     {"Entourage", 6}, {"Collatéraux", 12},
    {"Progénitures", 10}, {"Possessions", 4}, {"Finances", 9},
};

} // namespace

QVector<CaseSecteur> OrdreSecteurs(const Contexte& ctx)
{
    const int destin = ctx.theme.NumPalaisDestin;
    const int maturite = ctx.theme.NumPalaisMaturite;
    QVector<CaseSecteur> cases;
    // Destin always comes first with sector 1, so case 1 in ecritCase is always the Destin palace.
    cases.append({destin, 1});
    // When Maturity shares the Destin palace it gets no case of its own. ecritCase then titles
    // case 1 for both.
    if (maturite != destin)
        cases.append({maturite, 13});
    for (const MaisonCase& maison : kMaisons)
        for (int z = 1; z <= 12; ++z)
            if (ctx.palais.TabPalais(z).NomSecteur.trimmed() == QString::fromUtf8(maison.nom))
            {
                cases.append({z, maison.secteur});
                break;
            }
    return cases;
}

bool Redaction::ecritSecteurs()
{
    // These are reset on each run so that the first palace a bar reaches writes its full
    // commentary and later palaces refer back to it.
    coupeCommentee_ = false;
    neantCommentee_ = false;
    const QVector<CaseSecteur> cases = OrdreSecteurs(ctx_);
    for (int i = 0; i < cases.size(); ++i)
    {
        if (!avance())
            return false;
        page_.Action(page::ActionPage::NouvelleFeuille);
        // Only the first case carries the chapter heading. Every case gets a sub-entry named after
        // its sector, or "Maturité" for sector 13.
        if (i == 0)
        {
            noteChapitre(QStringLiteral("Analyse par secteur"));
            page_.TextRTF(QStringLiteral("{\\fs32\\qc{\\b Analyse par secteur}}"));
        }
        noteChapitre(cases[i].secteur == 13 ? QStringLiteral("Maturité")
                                            : ctx_.palais.TabPalais(cases[i].palais).NomSecteur.trimmed(),
                     true);
        // Cases are numbered from 1. ecritCase uses that number to pick the Destin title and to
        // limit secondary and tertiary stars to cases 1 to 3.
        ecritCase(i + 1, cases[i]);
    }
    return true;
}

void Redaction::ecritCase(int numCase, const CaseSecteur& c)
{
    const int P = c.palais;
    // A palace number outside 1 to 12 writes nothing, leaving only the blank sheet ecritSecteurs
    // already opened.
    if (P < 1 || P > 12)
        return;
    const TypePalais& palais = ctx_.palais.TabPalais(P);
    const int a = palais.DebutDecennie;
    const QString span = nombre(a) + QStringLiteral(" à ") + nombre(a + 9) + u' ' + UniteAgeChinois();
    const QString nom = palais.NomSecteur.trimmed();
    const bool maturite = c.secteur == 13;
    QString t;
    // The four titles: case 1 with Maturity in the same palace, case 1 alone, the Maturity case
    // (sector 13), and any other house.
    if (numCase == 1 && ctx_.theme.NumPalaisMaturite == ctx_.theme.NumPalaisDestin)
        t = QStringLiteral(
                "{\\fs32\\ql\\par\\par{\\b\\ul Étude de la Personnalité et de la Maturité.  Décennie : ") +
            span + QStringLiteral(" Palais : ") + nom + QStringLiteral("} \\par ");
    else if (numCase == 1)
        t = QStringLiteral("{\\fs32\\ql\\par\\par{\\b\\ul Étude de la Personnalité.   Décennie : ") + span +
            QStringLiteral(" Palais : ") + nom + QStringLiteral("} \\par ");
    else if (maturite)
        t = QStringLiteral("{\\fs32\\ql\\par\\par{\\b\\ul Étude de la Maturité.  Décennie : ") + span +
            QStringLiteral(" Palais : ") + nom + QStringLiteral("} \\par ");
    else
        t = QStringLiteral("{\\fs32\\ql\\par\\par{\\b\\ul Palais : ") + nom +
            QStringLiteral("   Décennie : ") + span + QStringLiteral("} \\par ");
    t += QStringLiteral(" \\fs24\\ql{\\i ") + palais.Animal.trimmed() + QStringLiteral(" Élément : ") +
         palais.ElementBranche + QStringLiteral("} \\par ");
    t += palais.Parite == QLatin1String("+") ? QStringLiteral(" \\fs24\\ql{\\i Parité : Yang}\\par ")
                                             : QStringLiteral(" \\fs24\\ql{\\i Parité : Yin}\\par ");
    t += QStringLiteral(" \\fs24\\ql{\\i Qualité : ") + palais.ElementBranche.trimmed() +
         QStringLiteral("}\\par ");
    t += QStringLiteral(" \\fs24\\ql{\\i Élément destinée : ") + ctx_.calendrier.ElementNatal +
         QStringLiteral("} \\par\\par \\fs32{\\ul Définition du secteur d'étude}\\par }");
    page_.TextRTF(t);

    const composition::LigneSecteur* secteur = s_.reference.trouveSecteur(c.secteur);
    QString definition = secteur ? secteur->Description : QString();
    // A missing or blank definition is only logged, and the page goes on without the framed text.
    if (definition.trimmed().isEmpty())
        qCWarning(journal::rapports) << "Interprétation : pas de définition pour le secteur" << c.secteur;
    else
        EncadreTexte(page_, 100, 0,
                     QStringLiteral("{\\fs14 ") + marque(texte::DefaitMarques(definition)) +
                         QStringLiteral("}"));
    page_.TextRTF(QStringLiteral("\\par\\par "));

    // n is the palace's rank counted from Destin. With Destin at 5, palace 5 gives 1 and palace 4
    // gives (4-5+12)%12+1 = 12.
    const int n = (P - ctx_.theme.NumPalaisDestin + 12) % 12 + 1;
    // Opens the composition section for P in s_.etat before the groups, aspects and combinations
    // below are drafted. FermeSection closes it at the end of this method.
    composition::OuvreSection(s_.etat, P);

    const QString barres = texteBarres(P, nom);
    if (!barres.isEmpty())
        EncadreTexte(page_, 100, 0, barres);

    // Un titre sans astre sous lui ne s'imprime pas.
    if (palais.AstresPrimaires(1) != 0)
        page_.TextRTF(
            QStringLiteral("{\\par\\par\\fs30{\\ul Commentaires détaillés des astres Primaires}\\par}"));
    // Primary stars are read up to the first empty slot, in line with the heading test on slot 1.
    for (int k = 1; k <= TypePalais::kLignes && palais.AstresPrimaires(k) != 0; ++k)
        ecritPrimaire(palais.AstresPrimaires(k), P);

    page_.TextRTF(QStringLiteral("{\\fs20{\\ul Repérage des groupes d'astres.}\\par ") +
                  composition::RedigeForceGroupes(ctx_.vueTheme(), s_.reference, s_.etat, c.secteur, P) +
                  QStringLiteral("}"));
    // Secondary and tertiary commentary is written only for the first three cases.
    if (numCase <= 3)
    {
        ecritSecondaires(P, false);
        ecritSecondaires(P, true);
    }
    const QString aspects = composition::RedigeAspectsSecteur(ctx_.vueTheme(), s_.reference, s_.etat, n, P);
    const QString combinaisons =
        composition::EvalueCombinaisons(ctx_.vueTheme(), s_.reference, s_.etat, n, P);
    // FermeSection is drafted after the aspects and combinations, and its text goes inside the
    // same RTF group.
    page_.TextRTF(QStringLiteral("{{\\fs28{\\ul Aspects des astres du palais.}\\par ") + aspects +
                  QStringLiteral("}") + combinaisons +
                  composition::FermeSection(ctx_.vueTheme(), s_.reference, s_.etat) + QStringLiteral("}"));
}

// Returns the framed text for the bars that touch palace P: coupe (star 99) and néant (star 105).
// The result is empty when neither bar applies.
QString Redaction::texteBarres(int P, const QString& nom)
{
    const TypePalais& palais = ctx_.palais.TabPalais(P);
    // accord holds for a "+" palace in a Yang study year or a "-" palace in a Yin one. A
    // study-year quality that is neither leaves it false.
    const bool yang =
        ctx_.calendrier.QualiteAnneeEtude.compare(QLatin1String("Yang"), Qt::CaseInsensitive) == 0;
    const bool yin =
        ctx_.calendrier.QualiteAnneeEtude.compare(QLatin1String("Yin"), Qt::CaseInsensitive) == 0;
    const bool accord =
        (palais.Parite == QLatin1String("+") && yang) || (palais.Parite == QLatin1String("-") && yin);
    struct Barre
    {
        int palais;
        int numAstre;
        int pctAccord;
        bool* commentee;
        QString* ou;
    };
    // Each bar has its palace, its star number, its percentage when in accord, and the flag and
    // palace name that persist across cases.
    Barre barres[] = {
        {ctx_.astres.PalaisBarreCoupe, 99, 80, &coupeCommentee_, &palaisCoupe_},
        {ctx_.astres.PalaisBarreNeant, 105, 70, &neantCommentee_, &palaisNeant_},
    };
    QString t;
    for (Barre& b : barres)
    {
        // A bar applies to its own palace and to the next one round the circle. A bar in palace 12
        // also reaches palace 1, since 12 % 12 + 1 = 1, and a palace number below 1 means no bar.
        if (b.palais < 1 || (b.palais != P && b.palais % 12 + 1 != P))
            continue;
        // Coupe gives 80% in accord and 100 - 80 = 20% otherwise. Néant gives 70% or 30%.
        const int pct = accord ? b.pctAccord : 100 - b.pctAccord;
        // La barre se nomme dans la langue choisie, comme tout astre.
        t += QStringLiteral("{\\fs16{\\fs26\\b Le secteur ") + nom +
             marque(QStringLiteral(" est barré par la %%1%").arg(b.numAstre)) +
             QStringLiteral("}\\par\\par L'effet de la barre s'exprime à ") + nombre(pct) +
             QStringLiteral("% dans ce palais.\\par\\par ");
        // Once one palace has written the bar's full fiche, later palaces only name that palace.
        if (*b.commentee)
            t += QStringLiteral("{Voir le commentaire de la barre fait dans le palais {\\b ") + *b.ou +
                 QStringLiteral("}.}");
        else
        {
            *b.ou = nom;
            *b.commentee = true;
            t += QStringLiteral("{") + marque(ficheDansPalais(b.numAstre, P, false)) + QStringLiteral("}");
        }
        t += QStringLiteral("}");
    }
    return t;
}

// Writes one primary star: its heading, four assistant tables, the parity and element-circuit
// paragraphs, then the metaphysical and exoteric texts from ficheDansPalais.
void Redaction::ecritPrimaire(int n, int P)
{
    const TypePalais& palais = ctx_.palais.TabPalais(P);
    page_.TextRTF(QStringLiteral("{\\fs24\\ql{\\b\\i Description astre : ") + nomAstre(n) +
                  marqueBrillance(n, P) + QStringLiteral("}}\\par"));
    struct Liste
    {
        QString champ;
        const char* libelle;
        const char* phrase;
    };
    const composition::FicheAstreComposition& assistants = s_.reference.astres(n);
    // Each entry pairs an assistant field of the star's reference fiche with the table label and
    // with the sentence written in its place when the field is null.
    const std::pair<const QString*, Liste> listes[] = {
        {&assistants.AssistantsAttitresPrivilegies,
         {{},
          "attitrés privilégiés",
          " {\\fs14\\ul\\i Cet astre n'a pas d'assistants attitrés privilégiés.}"}},
        {&assistants.AssistantsAttitres,
         {{}, "attitrés", " {\\fs14\\ul\\i Cet astre n'a pas d'assistants attitrés.} "}},
        {&assistants.AssistantsCommuns,
         {{}, "attitrés communs", " {\\fs14\\ul\\i Cet astre n'a pas d'assistants communs.} "}},
        {&assistants.AssistantsCollectifs,
         {{}, "collectifs", " {\\fs14\\ul\\i Cet astre n'a pas d'assistants collectifs.} "}},
    };
    for (const auto& [valeur, liste] : listes)
    {
        // Only a null field gives the fallback sentence. An empty but non-null field still goes to
        // EditeTableauAssistants.
        if (valeur->isNull())
        {
            page_.TextRTF(QString::fromUtf8(liste.phrase));
            continue;
        }
        const composition::TableauAssistants tableau = composition::EditeTableauAssistants(
            ctx_.vueTheme(), P, *valeur, QString::fromUtf8(liste.libelle));
        bool local = false;
        // When the caller gave no flag, a local bool stands in, so AjouteTableauAssistants always
        // has a flag to set.
        bool& enCours = suivi_.TableauAssistantsEnCours ? *suivi_.TableauAssistantsEnCours : local;
        AjouteTableauAssistants(page_, enCours,
                                page::LisTableau(QString::fromLatin1(composition::TableauAssistants::kFormat),
                                                 tableau.texteEntete(), tableau.texteCorps(),
                                                 composition::TableauAssistants::kOmbreEntete,
                                                 composition::TableauAssistants::kOmbreCorps));
    }
    const QString Ep = palais.ElementBranche.trimmed();
    const QString Ea = elementAstre(n);
    const QString En = ctx_.calendrier.ElementNatal.trimmed();
    // Parity holds when a "+" palace goes with a man's chart, or a palace that is not "+" with a
    // woman's chart. The two booleans are compared directly.
    const bool parite = (palais.Parite == QLatin1String("+")) == ctx_.panneauNaissance.Homme;
    page_.TextRTF(marque(
        QStringLiteral(
            "\\par{\\fs14\\b\\ul Parité Yin/Yang de l'astre  (valable durant les périodes)}\\par ") +
        (parite
             ? QStringLiteral(
                   "{\\fs14 Il y a parité entre l'astre et le palais qu'il occupe. Ceci favorise de "
                   "façon importante l'action de l'astre. }\\par\\par ")
             : QStringLiteral("{\\fs14 Il n'y a pas parité entre l'astre et le palais qu'il occupe. Ceci ne "
                              "favorise pas l'expression de l'astre.}\\par\\par ")) +
        QStringLiteral(
            "{\\fs14\\b\\ul Caractérisation du circuit Palais → Astre → Élément de la destinée (valable "
            "durant les périodes)} \\par {\\fs14\\i Ci-dessous est décrit le circuit par les éléments. "
            "Puis son expression est caractérisée.}\\par {\\fs14 ") +
        Ep + QStringLiteral(" → ") + Ea + QStringLiteral(" → ") + En +
        QStringLiteral("}\\par {\\fs14 {\\b Palais → Astre : } Le palais ") +
        composition::DecritRelationElements(Ep, Ea) +
        QStringLiteral(" l'Astre    {\\b Astre → Élément de la destinée : } L'astre ") +
        composition::DecritRelationElements(Ea, En) +
        QStringLiteral(" l'élément [du natif|de la native].}\\par\\par ")));
    // The metaphysical part appears only when ficheDansPalais with true returns text. The exoteric
    // part is always written, even if empty.
    if (const QString meta = ficheDansPalais(n, P, true); !meta.isEmpty())
        page_.TextRTF(QStringLiteral("{\\fs20\\b\\ul Aspects Métaphysiques de l'Astre}\\par\\fs20 ") +
                      marque(meta) + QStringLiteral(" \\par\\par"));
    page_.TextRTF(QStringLiteral("{\\fs20\\b\\ul Aspects exotériques de l'astre}\\par \\fs20\\ql{") +
                  marque(ficheDansPalais(n, P, false)) + QStringLiteral(" } \\par\\par}"));
}

// Writes the secondary stars of P, or the tertiary ones when tertiaires is true, in slot order,
// each with its heading and its metaphysical and exoteric texts.
void Redaction::ecritSecondaires(int P, bool tertiaires)
{
    const TypePalais& palais = ctx_.palais.TabPalais(P);
    bool titrePose = false;
    for (int k = 1; k <= TypePalais::kLignes; ++k)
    {
        const int n = tertiaires ? palais.AstresTertiaires(k) : palais.AstresSecondaires(k);
        // Les copies de l'année d'étude se lisent dans la petite période, pas comme des traits natals.
        const bool annuel = (tertiaires ? palais.AnnuelsTertiaires(k) : palais.AnnuelsSecondaires(k)) != 0;
        // Star numbers outside 1 to kNombre and study-year copies are skipped, so they neither
        // print nor bring in the heading.
        if (n < 1 || n > TablesAstres::kNombre || annuel)
            continue;
        // Le titre vient avec le premier astre : sans astre, pas de titre.
        if (!std::exchange(titrePose, true))
            page_.TextRTF(
                tertiaires
                    ? QStringLiteral("{\\fs28{\\ul Commentaires détaillés des astres Tertiaires}\\par}")
                    : QStringLiteral("{\\fs28{\\ul Commentaires détaillés des astres Secondaires}\\par }"));
        page_.TextRTF(QStringLiteral("{\\fs24\\ql\\b\\i Description astre : ") + nomAstre(n) +
                      marqueBrillance(n, P) + QStringLiteral("} \\par "));
        if (const QString meta = ficheDansPalais(n, P, true); !meta.isEmpty())
            page_.TextRTF(QStringLiteral("{\\fs20\\b\\ul Aspects Métaphysiques }\\par ") + marque(meta) +
                          QStringLiteral(" \\par\\par "));
        page_.TextRTF(QStringLiteral("{\\fs20\\ql {\\b\\ul Aspects exotériques }\\par ") +
                      marque(ficheDansPalais(n, P, false)) + QStringLiteral(" } \\par\\par "));
    }
}

} // namespace rapports
